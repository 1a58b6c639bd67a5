/*
 * Calls the strip routine through the runtime and checks both the text it returns and the count it
 * stores through its last argument. A table of cases covers the flags, the pairing and the length
 * limit. Separate tests cover a failed buffer request and input that comes from the letter
 * conversion.
 */
#include "tests/support/routine_test.h"
#include "text/text.h"

namespace {

using Strip = RoutineTest;

TEST_F(Strip, RemovesTheFlaggedPairs) {
  const struct {
    const char* name;
    // `removed` counts both bytes of a pair: "a\b\b\bxy" loses 4, two backspaces and then the
    // third with the x.
    Value text, backspaces, escapes, expected, removed;
  } cases[] = {
      {"backspaces only", "ab\bx\033y"_text, true, false, "ab\033y"_text, 2},
      {"escapes only", "\033EA\bx"_text, false, true, "A\bx"_text, 2},
      {"neither", "a\bx\033y"_text, false, false, "a\bx\033y"_text, 0},
      {"flags that are no logicals", "a\bx\033y"_text, 1, "T"_text, "a\bx\033y"_text, 0},
      {"the last byte goes alone", "ab\b"_text, true, true, "ab"_text, 1},
      {"two in a row are one pair", "a\b\bx"_text, true, false, "ax"_text, 2},
      {"the third takes the next byte", "a\b\b\bxy"_text, true, false, "ay"_text, 4},
      {"an escape as the second byte", "a\b\033x"_text, true, true, "ax"_text, 2},
      {"zero bytes are data", "a\0\bbd"_text, true, true, "a\0d"_text, 2},
      {"an empty text", ""_text, true, true, ""_text, 0},
      {"no text", 5, true, true, ""_text, 0},
      {"the longest text", Text(repeat("\b", 64504)), true, false, ""_text, 64504},
      {"one byte too long", Text(repeat("\b", 64505)), true, false, Text(repeat("\b", 64505)), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case, so no count carries over from the one before.
    Value removed;
    EXPECT_EQ(runtime.call(_CPXSTRIP, {c.text, c.backspaces, c.escapes, by_reference(removed)}),
              c.expected);
    EXPECT_EQ(removed, c.removed);
  }
}

TEST_F(Strip, WithoutMemoryTheTextComesBackUnchanged) {
  memory_is_short = true;
  Value removed;
  EXPECT_EQ(runtime.call(_CPXSTRIP, {"a\0\bx"_text, true, true, by_reference(removed)}),
            "a\0\bx"_text);
  EXPECT_EQ(removed, Value(0));
  // One request for all 4 bytes, zero byte included, since the size is fixed before anything is
  // stripped.
  EXPECT_EQ(requested, Sizes{4});
}

TEST_F(Strip, TurnsTheOverstrikeFormIntoPlainLettersAndLeavesItsArgument) {
  const Value overstruck = runtime.call("_CPXCHANGE", {"\xBD\xA2\x88w"_text, 2, 3});
  // Three letters grew by two bytes each, 4 to 10; each backspace now takes its mark along,
  // leaving 4.
  EXPECT_EQ(runtime.call(_CPXSTRIP, {overstruck, true}), "Zolw"_text);
  EXPECT_EQ(overstruck, "Z\b'o\b'l\b/w"_text);
}

}  // namespace
