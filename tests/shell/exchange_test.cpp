/*
 * Exercises the check, the send and the receive that the shell routines are built on, using plain
 * byte buffers. Every transfer opens with a check of its own. These functions are called directly,
 * so `wire` keeps growing until a test clears it or looks at its end alone.
 */
#include <optional>
#include <vector>

#include "shell/shell.h"
#include "tests/support/shell_test.h"

namespace {

using Exchange = ShellTest;
using Buffer = std::vector<std::uint8_t>;

TEST_F(Exchange, OnlyFFInALMeansPresent) {
  for (const int al : {0x00, 0x01, 0xFE, 0xFF}) {
    multiplex.handler = [al](Registers& registers) {
      // The second register gets the complement, so for 0x00 it holds 0xFF and a check that looked
      // there would wrongly succeed.
      registers = {static_cast<std::uint8_t>(al), static_cast<std::uint8_t>(~al), 0, 0, 0, 0};
    };
    EXPECT_EQ(SHELL_CHECK(), al == 0xFF) << al;
  }
}

TEST_F(Exchange, WithoutAShellATransferEndsAtItsCheck) {
  multiplex.handler = nullptr;
  Buffer buffer{1, 2};
  EXPECT_FALSE(SHELL_PUTS(4, 7, buffer));
  EXPECT_EQ(SHELL_GETS(5, 7, buffer), std::nullopt);
  EXPECT_EQ(buffer, (Buffer{1, 2}));
  EXPECT_EQ(wire, check() + check());
}

TEST_F(Exchange, ReadingStopsAtTheEndOfTheTextOrOfTheBuffer) {
  const struct {
    std::string text;
    // The end byte is stored but not counted: "" has length 0 yet costs one query. A full buffer
    // stops the reading first, so "abc" and "abcd" look the same.
    int length, queries;
    Buffer buffer;
  } cases[] = {
      {"", 0, 1, {0, '?', '?'}},
      {{'\0', 'b'}, 2, 3, {0, 'b', 0}},
      {"abc", 3, 3, {'a', 'b', 'c'}},
      {"abcd", 3, 3, {'a', 'b', 'c'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    shell.slots[7] = c.text;
    wire.clear();
    Buffer buffer(3, '?');
    EXPECT_EQ(SHELL_GETS(5, 7, buffer), c.length);
    EXPECT_EQ(buffer, c.buffer);
    EXPECT_EQ(wire, check() + queries(5, 7, c.queries));
  }
}

TEST_F(Exchange, AnyEndFlagButZeroEndsAText) {
  for (const std::uint8_t flag : Buffer{0x02, 0x80, 0xFF}) {
    always_answer('x', flag);
    Buffer buffer(2, '?');
    EXPECT_EQ(SHELL_GETS(5, 7, buffer), 0);
    EXPECT_EQ(buffer, (Buffer{'x', '?'}));
  }
}

TEST_F(Exchange, TheLongestTextTravelsBothWays) {
  Buffer text(65535);
  // Since 251 does not divide 256, bytes that are 256 positions apart differ, and a slip in the
  // high half of the position shows. The last byte is 65534 % 251 = 23.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<std::uint8_t>(i % 251);
  EXPECT_TRUE(SHELL_PUTS(4, 7, text));
  EXPECT_TRUE(wire.ends_with(send(4, 7, 23, 65534, 0) + send(4, 7, 0, 65535, 1)));

  Buffer buffer(65535);
  EXPECT_EQ(SHELL_GETS(5, 7, buffer), 65535);
  EXPECT_EQ(buffer, text);
  // The buffer is full after position 65534, so the end marker at 65535 is never asked for.
  EXPECT_TRUE(wire.ends_with(request(0xF1, 5, 7, 0, 65534, 0)));
}

}  // namespace
