// Texts as spans of unsigned bytes, on their way in and out through the Extend interface.

#pragma once

#include <cstdint>
#include <span>

#include "extend/extend.h"

namespace extend {

// A text of the run time: bytes of any value, at most 65535 of them.
using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

// The bytes behind a pointer from _parc.
inline Bytes bytes_at(char* text, std::uint16_t length) {
  return {reinterpret_cast<std::uint8_t*>(text), length};
}

// The text of argument n; empty when the argument is not a character value.
inline Bytes text_argument(int n) {
  char* const text = _parc(n);
  return bytes_at(text, _parclen(n));
}

// Sets the routine's value to a copy of the whole text, zero bytes included.
inline void return_text(ConstBytes text) {
  _retclen(reinterpret_cast<const char*>(text.data()), static_cast<std::uint16_t>(text.size()));
}

}  // namespace extend
