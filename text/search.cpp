#include <array>
#include <cstddef>
#include <cstdint>

#include "extend/bytes.h"
#include "text/text.h"

using extend::ConstBytes;

namespace {

// For each byte value, 1 if the set holds it and 0 if not.
std::array<std::uint8_t, 256> membership(ConstBytes set) {
  std::array<std::uint8_t, 256> member{};
  for (const std::uint8_t byte : set) member[byte] = 1;
  return member;
}

}  // namespace

std::uint16_t CPX_FINDSET(ConstBytes text, ConstBytes set) {
  const auto member = membership(set);
  for (std::size_t position = 0; position < text.size(); ++position) {
    if (member[text[position]] != 0) return static_cast<std::uint16_t>(position);
  }
  return CPX_NOT_FOUND;
}

std::uint16_t CPX_COUNTSET(ConstBytes text, const LetterTable& set) {
  const std::uint16_t first = CPX_FINDSET(text, set);
  if (first == CPX_NOT_FOUND) return 0;

  // The rest is summed, not searched: each further search would end on a mispredicted branch.
  const auto member = membership(set);
  unsigned count = 0;
  for (const std::uint8_t byte : text.subspan(first)) count += member[byte];
  return static_cast<std::uint16_t>(count);
}
