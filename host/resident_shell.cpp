/*
 * Plays the shell's side of the register protocol: kind_of sorts each interrupt into a check, a
 * query or a send, which then reads or changes the stored state. Texts travel one byte per
 * interrupt, with the position in cx, and gather in incoming_ until the end marker moves them to
 * their destination. A query keeps no position here; the caller counts cx up until it gets the end
 * marker.
 */
#include "host/resident_shell.h"

#include <utility>

#include "shell/shell.h"

namespace host {
namespace {

// On the wire a false switch and an empty text look the same; only the item tells them apart.
bool is_program_text(std::uint8_t item) {
  return item == SHELL_IT_PRG1 || item == SHELL_IT_PRG2 || item == SHELL_IT_PRG5 ||
         item == SHELL_IT_PRG6;
}

}  // namespace

CallKind kind_of(const Registers& request) {
  switch (request.al) {
    case SHELL_FN_CHECK: return CallKind::check;
    case SHELL_FN_PUTDATA: return CallKind::send;
    case SHELL_FN_GETDATA: return CallKind::query;
    // The remaining functions carry both directions, and dl tells them apart.
    default: return request.dl == SHELL_IT_GET ? CallKind::query : CallKind::send;
  }
}

void ResidentShell::operator()(Registers& registers) {
  if (registers.ah != SHELL_MUX_ID) return;
  switch (kind_of(registers)) {
    case CallKind::check: registers.al = SHELL_INSTALLED; break;
    case CallKind::query: answer(registers); break;
    case CallKind::send: accept(registers); break;
  }
}

void ResidentShell::answer(Registers& query) {
  if (query.al != SHELL_FN_GETDATA) {
    // A value that was never sent reads as 0, because the map creates it here.
    query.bl = values[query.al];
    query.bh = SHELL_MARK_DATA;
  } else if (const std::string& text = slots[query.dl]; query.cx < text.size()) {
    query.bl = static_cast<std::uint8_t>(text[query.cx]);
    query.bh = SHELL_MARK_DATA;
  } else {
    query.bl = 0;
    query.bh = SHELL_MARK_END;
  }
}

void ResidentShell::accept(const Registers& send) {
  if (send.al == SHELL_FN_PUTDATA) {
    accept_text(send, slots[send.dl]);
  } else if (send.al == SHELL_FN_PROGRAM && is_program_text(send.dl)) {
    accept_text(send, program_texts[send.dl]);
  } else if (send.al == SHELL_FN_PROGRAM) {
    program_switches[send.dl] = send.bl != 0;
  } else if (send.dl == SHELL_IT_SET) {
    // Tested before the clock, so SHELL_IT_SET with SHELL_FN_CLOCK sets the clock's main value and
    // not an entry of clock_group.
    values[send.al] = send.bl;
  } else if (send.al == SHELL_FN_CLOCK) {
    clock_group[send.dl] = send.bl;
  }
}

// A two-letter text arrives as bytes at positions 0 and 1 and an end marker at position 2. All
// destinations share incoming_, so one text must be finished before another begins.
void ResidentShell::accept_text(const Registers& send, std::string& destination) {
  incoming_.resize(send.cx);  // position 0 thereby drops a text that was never ended
  if (send.bh == SHELL_MARK_DATA) {
    incoming_ += static_cast<char>(send.bl);
  } else {
    destination = std::exchange(incoming_, {});
  }
}

}  // namespace host
