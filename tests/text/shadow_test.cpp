/*
 * Tests SETSHADOW, which treats a text as pairs of character and attribute and overwrites the
 * attributes with one computed value. The first table of cases covers the colours and odd image
 * sizes, the second which variables see the change.
 */
#include "tests/support/routine_test.h"

namespace {

using Shadow = RoutineTest;

TEST_F(Shadow, SetsEveryAttributeAndReturnsTheWholeImage) {
  // The attribute is the low byte of the first colour plus 16 times the second: 1 + 14 * 16 is
  // 0xE1. For 17 and 1 the sum is 0x21, where merging the bits would give 0x11.
  const struct {
    const char* name;
    Arguments arguments;
    Value expected;
  } cases[] = {
      {"three cells", {"K\x07L\x1EM\x70"_text, 8, 0}, "K\x08L\x08M\x08"_text},
      {"the background is the high half", {"K?"_text, 1, 14}, "K\xE1"_text},
      {"an odd last byte stays", {"K?L?M"_text, 7}, "K\x07L\x07M"_text},
      {"black on black loses nothing", {"K?L?M?"_text, 0, 0}, "K\0L\0M\0"_text},
      {"a character 00h loses nothing", {"\0?L?"_text, 8}, "\0\x08L\x08"_text},
      {"the colours are added, not merged", {"K?"_text, 17, 1}, "K\x21"_text},
      {"high bits are dropped", {"K?"_text, 300, 16}, "K\x2C"_text},
      {"negative colours", {"K?"_text, -1, -32768}, "K\xFF"_text},
      {"colours that are no numbers", {"K?"_text, "7"_text, true}, "K\0"_text},
      {"less than a cell", {"K"_text, 8}, "K"_text},
      {"no image", {5, 8}, ""_text},
      {"no arguments", {}, ""_text},
      {"the longest image",
       {Text(repeat("K?", 32767) + "K"), 8},
       Text(repeat("K\x08", 32767) + "K")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runtime.call("SETSHADOW", c.arguments), c.expected) << c.name;
  }
  EXPECT_EQ(requested, Sizes{});
}

TEST_F(Shadow, ShadesInPlaceAsFarAsTheImageIsShared) {
  const Value plain = "K?"_text;
  const Value shaded = "K\x08"_text;
  const struct {
    const char* name;
    bool reference, xsafe;
    Value variable, sharer;
  } cases[] = {
      {"by value", false, false, shaded, shaded},
      {"by value under XSAFE", false, true, plain, plain},
      {"by reference", true, false, shaded, plain},
      {"by reference under XSAFE", true, true, shaded, plain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Value sharer = "K?"_text;
    // Both variables now share one text. A call by value shades that shared text unless xsafe is
    // set; a call by reference first gives the variable a text of its own.
    Value variable = sharer;
    runtime.xsafe = c.xsafe;
    const Value result =
        runtime.call("SETSHADOW", {c.reference ? by_reference(variable) : variable, 8});
    EXPECT_EQ(variable, c.variable);
    EXPECT_EQ(sharer, c.sharer);

    // Shades the variable's text once more, which would show in `result` if the two still shared
    // it.
    runtime.call("SETSHADOW", {variable, 1});
    EXPECT_EQ(result, shaded) << "the result is a copy of its own";
  }
}

}  // namespace
