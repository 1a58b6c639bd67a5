// Text and screen helpers: Polish letter conversion, control-pair stripping and the screen shadow.

#pragma once

#include <array>
#include <cstdint>

#include "extend/bytes.h"

extern "C" {

// _CPXCHANGE(text, source, target, @added) returns the text with each byte of the source table
// replaced by the byte at the same place of the target table. For CPX_BACKSPACE as the target a
// letter becomes three bytes (plain letter, backspace, mark), and `added` receives the growth.
// The text comes back unchanged, with 0 stored, when either number names no table, when the result
// would be longer than extend::MAX_BLOCK, or when memory is short.
void _CPXCHANGE();

// _CPXSTRIP(text, backspaces, escapes, @removed) returns the text without each 08h (if `backspaces`
// is true) and each 1Bh (if `escapes` is), the byte that follows going with it. Without a result
// buffer the text comes back unchanged, with 0 stored. It has no name in the symbol table.
void _CPXSTRIP();

// SETSHADOW(image, foreground, background) sets the attribute of every cell of a saved screen image
// to the low byte of foreground + 16 * background, in place, and returns a copy of the whole image.
void SETSHADOW();

}  // extern "C"

// Table numbers.
inline constexpr std::int16_t CPX_NONE = 0;
inline constexpr std::int16_t CPX_MAZOVIA = 1;
inline constexpr std::int16_t CPX_LATIN2 = 2;  // code page 852
inline constexpr std::int16_t CPX_BACKSPACE = 3;
inline constexpr std::int16_t CPX_PLAIN = 4;
inline constexpr std::int16_t CPX_ISO8859 = 5;
inline constexpr std::int16_t CPX_WIN1250 = 6;

// The 18 Polish letters in one form. A byte that stands at several places means the lowest of them.
using LetterTable = std::array<std::uint8_t, 18>;

// The tables CPX_MAZOVIA to CPX_WIN1250, in that order.
// clang-format off
inline constexpr std::array<LetterTable, 6> CPX_TABLES = {{
    // ą     ć     ę     ł     ń     ó     ś     ź     ż
    // Ą     Ć     Ę     Ł     Ń     Ó     Ś     Ź     Ż
    {0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7,  // Mazovia
     0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1},
    {0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE,  // code page 852
     0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD},
    { ',', '\'',  ',',  '/', '\'', '\'', '\'', '\'', '\'',  // overstrike marks
      ',', '\'',  ',',  '/', '\'', '\'', '\'', '\'', '\''},
    { 'a',  'c',  'e',  'l',  'n',  'o',  's',  'z',  'z',  // plain letters
      'A',  'C',  'E',  'L',  'N',  'O',  'S',  'Z',  'Z'},
    {0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF,  // ISO 8859-2
     0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF},
    {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,  // Windows-1250
     0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF},
}};
// clang-format on

// The control byte between a plain letter and the mark that is printed over it.
inline constexpr std::uint8_t CPX_BYTE_BACKSPACE = 0x08;

// Never a position, because a text holds at most 65535 bytes.
inline constexpr std::uint16_t CPX_NOT_FOUND = 0xFFFF;

// The position of the first byte of the text that occurs in the set, or CPX_NOT_FOUND.
std::uint16_t CPX_FINDSET(extend::ConstBytes text, extend::ConstBytes set);

// How many bytes of the text occur in the set.
std::uint16_t CPX_COUNTSET(extend::ConstBytes text, const LetterTable& set);
