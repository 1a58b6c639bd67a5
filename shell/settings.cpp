/*
 * Implements the routines that change a setting and return its former value. Each passes its sends
 * as a callable to one shared function, which runs them only if the shell is there and after the
 * old value has been read.
 */
#include <concepts>
#include <cstdint>

#include "extend/extend.h"
#include "shell/routines.h"
#include "shell/shell.h"

namespace {

// The course of every settings routine: the installation check, one query, then the routine's own
// sends. Gives the setting as it was before them, or 0 without a shell.
std::int8_t change_setting(std::uint8_t function, std::invocable auto send_arguments) {
  if (!SHELL_CHECK()) return 0;
  // Has to precede the sends, or the routine would return the new value.
  const std::uint8_t before = SHELL_GETB(function, SHELL_IT_GET, 0).byte;
  send_arguments();
  // The byte is read as signed: 200 comes back as -56.
  return static_cast<std::int8_t>(before);
}

// Keeps the low eight bits, so 300 is sent as 44.
void send_low_byte(int value, std::uint8_t function, std::uint8_t item) {
  SHELL_PUTB(function, item, static_cast<std::uint8_t>(value), 0, SHELL_MARK_DATA);
}

void send_if_number(int n, std::uint8_t function, std::uint8_t item) {
  // The type code must match exactly. An argument passed by reference has 32 added to its code, so
  // it is not sent.
  if (_parinfo(n) == extend::TYPE_NUMBER) send_low_byte(_parni(n), function, item);
}

void send_if_logical(int n, std::uint8_t function, std::uint8_t item) {
  if (_parinfo(n) == extend::TYPE_LOGICAL) send_low_byte(_parl(n), function, item);
}

}  // namespace

extern "C" void SETKEYB() {
  _retni(change_setting(SHELL_FN_KEYB, [] { send_if_number(1, SHELL_FN_KEYB, SHELL_IT_SET); }));
}

extern "C" void SETALT() {
  _retni(change_setting(SHELL_FN_ALT, [] { send_if_number(1, SHELL_FN_ALT, SHELL_IT_SET); }));
}

extern "C" void SETDISPLAY() {
  _retni(change_setting(SHELL_FN_DISPLAY, [] {
    // Parameter 0 stands for the argument count.
    const int argument_count = _parinfo(0);
    if (argument_count != 0) send_low_byte(_parni(1), SHELL_FN_DISPLAY, SHELL_IT_SET);
  }));
}

extern "C" void SETCONT() {
  _retl(change_setting(SHELL_FN_CONT, [] { send_if_logical(1, SHELL_FN_CONT, SHELL_IT_SET); }));
}

extern "C" void SETCLOCK() {
  _retl(change_setting(SHELL_FN_CLOCK, [] {
    send_if_number(2, SHELL_FN_CLOCK, SHELL_IT_CLOCK2);
    send_if_number(3, SHELL_FN_CLOCK, SHELL_IT_CLOCK3);
    send_if_logical(4, SHELL_FN_CLOCK, SHELL_IT_CLOCK4);
    // The switch goes out last, after the other three values, although it is the first argument.
    send_if_logical(1, SHELL_FN_CLOCK, SHELL_IT_SET);
  }));
}

extern "C" void SETSAVER() {
  _retl(change_setting(SHELL_FN_DISPLAY, [] {
    send_if_logical(1, SHELL_FN_DISPLAY, SHELL_IT_SET);
    // This value belongs to another function than the one queried, so its former value is not
    // returned.
    send_if_number(2, SHELL_FN_CLOCK, SHELL_IT_SAVER2);
  }));
}
