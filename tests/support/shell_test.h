// What the tests of the shell routines share: a loaded shell, and a record of the wire.
//
// The tests write the protocol in numbers and never by its constants, so that a wrong constant
// cannot agree with itself.

#pragma once

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "host/multiplex.h"
#include "host/resident_shell.h"
#include "tests/support/routine_test.h"

// Requests, one to a line, so that a failure shows the calls that differ. They are joined with +.
using Wire = std::string;

inline Wire request(int ah, int al, int dl, int bl, int cx, int bh) {
  char line[64];
  std::snprintf(line, sizeof line, "AH=%02X AL=%d DL=%d BL=%02X CX=%d BH=%d\n", ah, al, dl, bl, cx,
                bh);
  return line;
}

inline Wire check() { return request(0xF1, 0, 0, 0, 0, 0); }

inline Wire send(int function, int item, int byte, int position, int marker) {
  return request(0xF1, function, item, byte, position, marker);
}

// The queries of the first `count` positions.
inline Wire queries(int function, int item, int count) {
  Wire wire;
  for (int position = 0; position < count; ++position) {
    wire += request(0xF1, function, item, 0, position, 0);
  }
  return wire;
}

inline Wire query(int function, int item) { return queries(function, item, 1); }

class ShellTest : public RoutineTest {
 protected:
  // The shell is as unkind as it may be: it spoils every register that carries no answer.
  ShellTest() {
    multiplex.handler = [this](Registers& registers) {
      const host::CallKind kind = host::kind_of(registers);
      if (kind == host::CallKind::check && missed_checks_.contains(++checks_)) return;
      shell(registers);
      Registers spoilt{0xEE, 0xEE, 0xEE, 0xEE, 0xEEEE, 0xEE};
      if (kind == host::CallKind::check) spoilt.al = registers.al;
      if (kind == host::CallKind::query) spoilt.bl = registers.bl;
      if (kind == host::CallKind::query) spoilt.bh = registers.bh;
      registers = spoilt;
    };
    multiplex.observer = [this](const Registers& r, const Registers&) {
      wire += request(r.ah, r.al, r.dl, r.bl, r.cx, r.bh);
    };
  }

  // Calls a routine, with `wire` holding that call's requests alone afterwards.
  Value call(std::string_view name, const Arguments& arguments = {}) {
    wire.clear();
    return runtime.call(name, arguments);
  }

  // From now on the shell misses the installation checks with these numbers, counted from 1.
  void miss_checks(const std::set<int>& numbers) {
    missed_checks_ = numbers;
    checks_ = 0;
  }

  // Puts a shell in place that gives the same answer to every query.
  void always_answer(std::uint8_t byte, std::uint8_t end_flag) {
    multiplex.handler = [=](Registers& registers) { registers = {0xFF, 0, byte, end_flag, 0, 0}; };
  }

  host::ResidentShell shell;
  host::Multiplex multiplex;
  Wire wire;

 private:
  std::set<int> missed_checks_;
  int checks_ = 0;
};
