// The run time's Extend interface: how a routine reads its arguments, sets its value and gets
// memory. Whoever links the routines supplies these thirteen functions.
//
// `n` is the position of an argument, counted from 1. Every query follows a reference, and none
// fails: an argument that is missing or of another type reads as no text, 0 or false.

#pragma once

#include <cstdint>

namespace extend {

// What _parinfo answers.
inline constexpr int TYPE_NIL = 0;
inline constexpr int TYPE_CHARACTER = 1;
inline constexpr int TYPE_NUMBER = 2;
inline constexpr int TYPE_LOGICAL = 4;
inline constexpr int TYPE_ARRAY = 512;
inline constexpr int TYPE_BY_REFERENCE = 32;  // added to any of the above

// The largest block that _xalloc gives.
inline constexpr std::uint16_t MAX_BLOCK = 64504;

}  // namespace extend

extern "C" {

// The type code of argument n. For n = 0, the number of arguments passed, NILs included.
int _parinfo(int n);

// The bytes of a character argument, followed by a zero byte and valid until the routine returns;
// null for any other type. They are the caller's own, unless the argument came by reference or the
// "XSAFE" setting is on: then the argument is first given a private copy.
char* _parc(int n);

// The length of a character argument, which may hold zero bytes.
std::uint16_t _parclen(int n);

// The low 16 bits of the integer part of a number.
std::int16_t _parni(int n);

// 1 for a true logical, otherwise 0.
int _parl(int n);

// These set the routine's value; a routine that sets none returns NIL. A text is copied at once:
// by _retc up to its first zero byte (null is the empty text), by _retclen at the length given
// (at length 0 the pointer is not read).
void _retc(const char* text);
void _retclen(const char* text, std::uint16_t length);
void _retni(std::int16_t number);
void _retl(int truth);

// These store into argument n if it came by reference and holds no array; otherwise they do
// nothing.
void _storni(std::int32_t number, int n);
void _storl(int truth, int n);

// A block to be released with _xfree, or null when memory is short or size is above MAX_BLOCK.
void* _xalloc(std::uint16_t size);
void _xfree(void* block);

}  // extern "C"
