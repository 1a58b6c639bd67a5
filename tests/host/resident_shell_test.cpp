/*
 * Checks the simulated shell by calling routines or issuing raw interrupts, then comparing its
 * stored state or the registers. The expected maps are keyed by the numbers of the protocol,
 * written out so that a changed constant shows up.
 */
#include "host/resident_shell.h"

#include <functional>
#include <map>

#include "shell/shell.h"
#include "tests/support/shell_test.h"

namespace {

using ResidentShell = ShellTest;

template <class T>
using ByNumber = std::map<std::uint8_t, T>;

TEST_F(ResidentShell, KeepsEachSettingApart) {
  call("SETCONT", {true});
  call("SETKEYB", {60});
  call("SETALT", {70});
  call("SETDISPLAY", {80});
  call("SETCLOCK", {true, 5, 10, false});
  // NIL is no logical, so the display setting stays at 80 and only the 3 is sent.
  call("SETSAVER", {Nil{}, 3});
  EXPECT_EQ(shell.values, (ByNumber<std::uint8_t>{{3, 1}, {6, 60}, {7, 70}, {8, 80}, {9, 1}}));
  // The second and third arguments cross: 5 lands under item 12 and 10 under item 11.
  EXPECT_EQ(shell.clock_group, (ByNumber<std::uint8_t>{{11, 10}, {12, 5}, {13, 0}, {14, 3}}));
  EXPECT_EQ(call("SETALT"), Value(70));
}

TEST_F(ResidentShell, KeepsTheProgramDescription) {
  call("SETPROGRAM", {"a"_text, ""_text, true, false, "bc"_text, "d"_text, true, false, true});
  EXPECT_EQ(shell.program_texts, (ByNumber<std::string>{{2, "a"}, {3, ""}, {6, "bc"}, {7, "d"}}));
  // The last two switches cross as well: the eighth, false, is item 10, and the ninth, true, is
  // item 9.
  EXPECT_EQ(shell.program_switches,
            (ByNumber<bool>{{4, true}, {5, false}, {8, true}, {9, true}, {10, false}}));
}

TEST_F(ResidentShell, ATextTakesEffectAtItsEndMarkerOrNever) {
  shell.slots[7] = "old";
  SHELL_PUTB(4, 7, 'x', 0, 0);
  SHELL_PUTB(4, 7, 'y', 1, 0);
  // Position 0 starts the text afresh, so the x and y already sent are dropped.
  SHELL_PUTB(4, 7, 'n', 0, 0);
  EXPECT_EQ(shell.slots[7], "old");
  SHELL_PUTB(4, 7, 0, 1, 1);
  EXPECT_EQ(shell.slots[7], "n");
}

TEST_F(ResidentShell, AnInterruptThatNobodyAnswersChangesNoRegister) {
  const auto after_interrupt = [](Registers r) {
    dos_multiplex(&r);
    return request(r.ah, r.al, r.dl, r.bl, r.cx, r.bh);
  };
  multiplex.handler = std::ref(shell);
  // The shell is attached, but 0xF2 is not its number. The initializer follows the order of
  // Registers (AL, AH, BL, BH, CX, DL), while request() takes AH, AL, DL, BL, CX, BH.
  EXPECT_EQ(after_interrupt({0, 0xF2, 1, 2, 3, 4}), request(0xF2, 0, 4, 1, 3, 2));
  multiplex.handler = nullptr;
  EXPECT_EQ(after_interrupt({0, 0xF1, 1, 2, 3, 4}), request(0xF1, 0, 4, 1, 3, 2));
}

}  // namespace
