/*
 * Checks IS_SHELL, NEWPROGRAM and SETPROGRAM by their results and by the exact requests they make.
 * Each routine checks for a shell first and goes no further without one. SETPROGRAM then sends its
 * fields one after another: a text makes another check and ends with a marked zero byte, while a
 * switch is a single marked byte without a check.
 */
#include "tests/support/shell_test.h"

namespace {

using Program = ShellTest;

// A text field of the program description that holds no bytes.
Wire empty_text(int item) { return check() + send(1, item, 0, 0, 1); }

TEST_F(Program, IsShellMakesOneCheck) {
  // The count runs on from call to call, so check 2 belongs to the second round. A routine that
  // checked twice would use it up in the first.
  miss_checks({2});
  for (const bool present : {true, false}) {
    EXPECT_EQ(call("IS_SHELL"), Value(present));
    EXPECT_EQ(wire, check());
  }
}

TEST_F(Program, NewProgramIsTheByteAnsweredWhateverItsEndFlag) {
  for (const int byte : {0x00, 0x01, 0x80}) {
    always_answer(static_cast<std::uint8_t>(byte), 1);
    EXPECT_EQ(call("NEWPROGRAM"), Value(byte != 0)) << byte;
    EXPECT_EQ(wire, check() + query(2, 1));
  }
}

TEST_F(Program, WithoutAShellEveryProgramIsNewAndNoneIsDescribed) {
  multiplex.handler = nullptr;
  EXPECT_EQ(call("NEWPROGRAM"), Value(true));
  EXPECT_EQ(wire, check());
  EXPECT_EQ(call("SETPROGRAM", {"AB"_text, "C"_text, true}), Value(false));
  EXPECT_EQ(wire, check());
}

TEST_F(Program, SendsTheFieldsThatQualify) {
  Value text = "A"_text;
  Value logical = true;
  // Arguments one to seven go to items 2 to 8, but the eighth goes to item 10 and the ninth to
  // item 9, in that order. The first argument is sent as an empty text when it is no text; the
  // others are left out when their type is wrong or they come by reference.
  const struct {
    const char* name;
    Arguments arguments;
    Wire fields;
  } cases[] = {
      {"two texts and four switches",
       {"AB"_text, "C"_text, true, false, Nil{}, Nil{}, Nil{}, true, false},
       check() + send(1, 2, 0x41, 0, 0) + send(1, 2, 0x42, 1, 0) + send(1, 2, 0, 2, 1) +  //
           check() + send(1, 3, 0x43, 0, 0) + send(1, 3, 0, 1, 1) +                       //
           send(1, 4, 1, 0, 1) + send(1, 5, 0, 0, 1) + send(1, 10, 1, 0, 1) + send(1, 9, 0, 0, 1)},
      {"the other fields, a zero byte, and a tenth argument",
       {Nil{}, Nil{}, Nil{}, Nil{}, "\0\xA5"_text, ""_text, true, Nil{}, Nil{}, true},
       empty_text(2) +                                                                     //
           check() + send(1, 6, 0, 0, 0) + send(1, 6, 0xA5, 1, 0) + send(1, 6, 0, 2, 1) +  //
           empty_text(7) + send(1, 8, 1, 0, 1)},
      {"no arguments", {}, empty_text(2)},
      {"wrong types", {5, true, text, 1, 5, Opaque::array, Opaque::date, text, 0}, empty_text(2)},
      {"by reference, only the first",
       {by_reference(text), by_reference(text), by_reference(logical)},
       check() + send(1, 2, 0x41, 0, 0) + send(1, 2, 0, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(call("SETPROGRAM", c.arguments), Value(true));
    EXPECT_EQ(wire, check() + c.fields);
  }
  EXPECT_EQ(requested, Sizes{});
}

TEST_F(Program, ALostTextIsReportedAndTheLaterFieldsStillGo) {
  const Value empty = ""_text;
  // Check 1 is the routine's own, and checks 2 to 5 belong to the text items 2, 3, 6 and 7. The
  // switches 4 and 8 make no check, so they go out in every round.
  for (const int missed : {2, 3, 4, 5}) {
    SCOPED_TRACE(missed);
    const auto field = [missed](int its_check, int item) {
      return its_check == missed ? check() : empty_text(item);
    };
    miss_checks({missed});
    EXPECT_EQ(call("SETPROGRAM", {empty, empty, true, Nil{}, empty, empty, true}), Value(false));
    EXPECT_EQ(wire, check() + field(2, 2) + field(3, 3) + send(1, 4, 1, 0, 1) + field(4, 6) +
                        field(5, 7) + send(1, 8, 1, 0, 1));
  }
}

}  // namespace
