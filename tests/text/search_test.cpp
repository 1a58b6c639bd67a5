/*
 * Tests the two byte scans over a text, one for the first member of a set and one for the number
 * of members, directly on vectors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "text/text.h"

namespace {

using Buffer = std::vector<std::uint8_t>;

TEST(FindSet, GivesTheFirstPositionOfAnyMember) {
  Buffer longest(65535, 1);
  longest.back() = 2;
  const struct {
    const char* name;
    Buffer text, set;
    // 0xFFFF means not found. It cannot be mistaken for a position, since the longest text ends at
    // 65534.
    std::uint16_t expected;
  } cases[] = {
      {"first in the text, not in the set", {1, 0xFF, 2}, {2, 0xFF}, 1},
      {"a zero byte is a byte", {1, 2, 0}, {0}, 2},
      {"the last position there is", longest, {2}, 65534},
      {"no member", {1, 2}, {3}, 0xFFFF},
      {"empty text", {}, {1}, 0xFFFF},
      {"empty set", {0, 1}, {}, 0xFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(CPX_FINDSET(c.text, c.set), c.expected) << c.name;
}

TEST(CountSet, CountsEachByteOnceHoweverOftenTheTableRepeatsIt) {
  // Table numbers start at 1 and the array at 0.
  const LetterTable& plain = CPX_TABLES[CPX_PLAIN - 1];
  EXPECT_EQ(CPX_COUNTSET(Buffer{'-', 'z', 0, 'z', 'A'}, plain), 3);
  EXPECT_EQ(CPX_COUNTSET(Buffer(65535, 'z'), plain), 65535);
}

}  // namespace
