// The symbol table: the names by which compiled code calls the routines.

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

using Routine = void (*)();

class UndefinedFunction : public std::runtime_error {
 public:
  explicit UndefinedFunction(std::string_view name)
      : std::runtime_error("undefined function " + std::string(name)) {}
};

// The routine bound to an upper-case name. Throws UndefinedFunction when there is none.
Routine find_routine(std::string_view name);

}  // namespace host
