#include <cstdint>

#include "extend/bytes.h"
#include "extend/extend.h"
#include "shell/routines.h"
#include "shell/shell.h"

namespace {

using extend::TYPE_CHARACTER;
using extend::TYPE_LOGICAL;

struct Field {
  int parameter;
  int type;
  std::uint8_t item;
};

// The fields of a program description after the first, in the order of sending.
// clang-format off
constexpr Field OPTIONAL_FIELDS[] = {
    {2, TYPE_CHARACTER, SHELL_IT_PRG2},
    {3, TYPE_LOGICAL,   SHELL_IT_PRG3},
    {4, TYPE_LOGICAL,   SHELL_IT_PRG4},
    {5, TYPE_CHARACTER, SHELL_IT_PRG5},
    {6, TYPE_CHARACTER, SHELL_IT_PRG6},
    {7, TYPE_LOGICAL,   SHELL_IT_PRG7},
    {8, TYPE_LOGICAL,   SHELL_IT_PRG8},
    {9, TYPE_LOGICAL,   SHELL_IT_PRG9},
};
// clang-format on

bool send_text(int n, std::uint8_t item) {
  const std::uint16_t length = _parclen(n);
  return SHELL_PUTS(SHELL_FN_PROGRAM, item, extend::bytes_at(_parc(n), length));
}

// The one call both carries the value and closes the item.
void send_switch(int n, std::uint8_t item) {
  SHELL_PUTB(SHELL_FN_PROGRAM, item, static_cast<std::uint8_t>(_parl(n)), 0, SHELL_MARK_END);
}

// Tells whether every text was sent. A lost one does not hold back the fields after it.
bool send_description() {
  bool complete = send_text(1, SHELL_IT_PRG1);
  for (const auto& [n, type, item] : OPTIONAL_FIELDS) {
    if (_parinfo(n) != type) continue;
    if (type == TYPE_LOGICAL) {
      send_switch(n, item);
    } else if (!send_text(n, item)) {
      complete = false;
    }
  }
  return complete;
}

}  // namespace

extern "C" void IS_SHELL() { _retl(SHELL_CHECK()); }

extern "C" void NEWPROGRAM() {
  _retl(SHELL_CHECK() ? SHELL_GETB(SHELL_FN_NEWPROGRAM, SHELL_IT_GET, 0).byte : 1);
}

extern "C" void SETPROGRAM() { _retl(SHELL_CHECK() && send_description()); }
