/*
 * Covers the six routines that exchange one setting byte with the shell. Each checks for a shell,
 * queries the present value and only then sends what its arguments allow, so the result is the
 * value from before the call. The expected wire fixes that order, and without a shell it ends at
 * the check.
 */
#include "tests/support/shell_test.h"

namespace {

using Settings = ShellTest;

// A setting is one byte at position 0 and carries no end marker.
Wire set(int function, int item, int byte) { return send(function, item, byte, 0, 0); }

TEST_F(Settings, QueryFirstAndThenSendWhatQualifies) {
  Value number = 3;
  Value logical = true;
  // Numbers lose their fraction and then keep their low byte: -2.9 becomes -2, sent as FE, and 300
  // is 0x12C, sent as 2C. SETDISPLAY takes a number by reference and sends 0 for an argument of
  // another type, where SETKEYB and SETALT send nothing. SETCLOCK sends its first argument last,
  // as item 0.
  const struct {
    const char* routine;
    Arguments arguments;
    Wire after_check;
  } cases[] = {
      {"SETKEYB", {}, query(6, 1)},
      {"SETKEYB", {300, 9}, query(6, 1) + set(6, 0, 0x2C)},
      {"SETKEYB", {0x1p32 + 7}, query(6, 1) + set(6, 0, 0x07)},
      {"SETKEYB", {true}, query(6, 1)},
      {"SETKEYB", {by_reference(number)}, query(6, 1)},

      {"SETALT", {-2.9}, query(7, 1) + set(7, 0, 0xFE)},
      {"SETALT", {"5"_text}, query(7, 1)},

      {"SETDISPLAY", {}, query(8, 1)},
      {"SETDISPLAY", {513}, query(8, 1) + set(8, 0, 0x01)},
      {"SETDISPLAY", {by_reference(number)}, query(8, 1) + set(8, 0, 0x03)},
      {"SETDISPLAY", {true}, query(8, 1) + set(8, 0, 0x00)},
      {"SETDISPLAY", {Nil{}, 5}, query(8, 1) + set(8, 0, 0x00)},

      {"SETCONT", {true}, query(3, 1) + set(3, 0, 0x01)},
      {"SETCONT", {false, true}, query(3, 1) + set(3, 0, 0x00)},
      {"SETCONT", {1}, query(3, 1)},
      {"SETCONT", {by_reference(logical)}, query(3, 1)},

      {"SETCLOCK",
       {true, 5, 10, false},
       query(9, 1) + set(9, 12, 0x05) + set(9, 11, 0x0A) + set(9, 13, 0x00) + set(9, 0, 0x01)},
      {"SETCLOCK", {Nil{}, Nil{}, -5.9}, query(9, 1) + set(9, 11, 0xFB)},
      {"SETCLOCK", {1, true, "5"_text, 1}, query(9, 1)},

      {"SETSAVER", {true, 3}, query(8, 1) + set(8, 0, 0x01) + set(9, 14, 0x03)},
      {"SETSAVER", {false}, query(8, 1) + set(8, 0, 0x00)},
      {"SETSAVER", {1, 1000}, query(8, 1) + set(9, 14, 0xE8)},
  };
  for (const auto& c : cases) {
    call(c.routine, c.arguments);
    EXPECT_EQ(wire, check() + c.after_check) << c.routine << ", case " << &c - cases;
  }
  EXPECT_EQ(requested, Sizes{});
}

TEST_F(Settings, ReturnTheByteAnsweredAsASignedNumberOrALogical) {
  // The number routines read the byte as signed, so 0xFA is 250 - 256 = -6; for the logical ones
  // any byte but zero is true.
  const struct {
    std::uint8_t byte;
    int number;
  } cases[] = {{0x00, 0}, {0x02, 2}, {0x7F, 127}, {0x80, -128}, {0xFA, -6}};
  for (const auto& c : cases) {
    always_answer(c.byte, 1);
    for (const char* routine : {"SETKEYB", "SETALT", "SETDISPLAY"}) {
      // The 9 passed here must not appear in the result, which comes from the query.
      EXPECT_EQ(call(routine, {9}), Value(c.number)) << routine;
    }
    for (const char* routine : {"SETCONT", "SETCLOCK", "SETSAVER"}) {
      EXPECT_EQ(call(routine, {true}), Value(c.number != 0)) << routine << ", " << c.number;
    }
  }
}

TEST_F(Settings, WithoutAShellOnlyCheck) {
  multiplex.handler = nullptr;
  EXPECT_EQ(call("SETDISPLAY", {5}), Value(0));
  EXPECT_EQ(wire, check());
  EXPECT_EQ(call("SETCLOCK", {true, 5, 10, false}), Value(false));
  EXPECT_EQ(wire, check());
}

}  // namespace
