#include <cstdint>

#include "extend/bytes.h"
#include "extend/extend.h"
#include "extend/result_buffer.h"
#include "shell/routines.h"
#include "shell/shell.h"

namespace {

// Without memory the slot is not read, and the routine's value stays NIL.
void return_old_text(std::uint8_t slot) {
  const extend::ResultBuffer buffer(SHELL_SLOTLEN(slot));
  if (!buffer) return;
  const std::uint16_t length = SHELL_GETS(SHELL_FN_GETDATA, slot, buffer.bytes()).value_or(0);
  extend::return_text(buffer.bytes().first(length));
}

// Tells whether argument n was a text that fits the slot, and went to the shell.
bool send_new_text(std::uint8_t slot, int n) {
  if (_parinfo(n) != extend::TYPE_CHARACTER) return false;
  const std::uint16_t length = _parclen(n);
  if (length > SHELL_SLOTLEN(slot)) return false;
  return SHELL_PUTS(SHELL_FN_PUTDATA, slot, extend::bytes_at(_parc(n), length));
}

}  // namespace

std::uint16_t SHELL_SLOTLEN(std::uint8_t slot) {
  if (slot < 2 || slot >= 128) return 6000;
  if (slot == 2) return 1024;
  if (slot <= 12) return 256;
  return 100;
}

extern "C" void SETDATA() {
  bool written = false;
  if (SHELL_CHECK()) {
    const auto slot = static_cast<std::uint8_t>(_parni(1));
    return_old_text(slot);
    written = send_new_text(slot, 2);
  } else {
    _retc("");
  }
  _storl(written, 3);
}
