#include "host/symbols.h"

#include "text/text.h"

namespace host {
namespace {

struct Symbol {
  std::string_view name;
  Routine routine;
};

constexpr Symbol SYMBOLS[] = {
    {"_CPXCHANGE", _CPXCHANGE},
    {"SETSHADOW", SETSHADOW},
};

}  // namespace

Routine find_routine(std::string_view name) {
  for (const Symbol& symbol : SYMBOLS) {
    if (symbol.name == name) return symbol.routine;
  }
  throw UndefinedFunction(name);
}

}  // namespace host
