/*
 * Binds routine names to the native functions through a fixed table that is searched from top to
 * bottom.
 */
#include "host/symbols.h"

#include "shell/routines.h"
#include "text/text.h"

namespace host {
namespace {

struct Symbol {
  std::string_view name;
  Routine routine;
};

// clang-format off
constexpr Symbol SYMBOLS[] = {
    {"_CPXCHANGE", _CPXCHANGE},
    {"SETSHADOW",  SETSHADOW},
    {"IS_SHELL",   IS_SHELL},
    {"NEWPROGRAM", NEWPROGRAM},
    {"SETPROGRAM", SETPROGRAM},
    {"SETDATA",    SETDATA},
    {"SETKEYB",    SETKEYB},
    {"SETALT",     SETALT},
    {"SETDISPLAY", SETDISPLAY},
    {"SETCONT",    SETCONT},
    {"SETCLOCK",   SETCLOCK},
    {"SETSAVER",   SETSAVER},
};
// clang-format on

}  // namespace

Routine find_routine(std::string_view name) {
  for (const Symbol& symbol : SYMBOLS) {
    // The match is exact, so a lower-case "setclock" is not found and ends in UndefinedFunction.
    if (symbol.name == name) return symbol.routine;
  }
  throw UndefinedFunction(name);
}

}  // namespace host
