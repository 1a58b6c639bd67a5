// A statement, and how it is read:
//
//     statement   [name ":="] expression
//     expression  operand | name "(" [argument {"," argument}] ")"
//     argument    operand | "@" name | nothing
//     operand     number | text | ".T." | ".F." | "NIL" | name
//
// Spaces and tabs may stand between any two of these.

#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/value.h"

namespace runner {

// What is wrong with a statement, and at which of its bytes, counted from 1.
struct BadInput : std::runtime_error {
  BadInput(std::size_t at, const std::string& what) : runtime_error(what), column(at) {}

  std::size_t column;
};

struct Name {
  std::string spelling;
  std::size_t column;

  // In upper case: names match without regard to case.
  std::string key() const;
};

struct Variable {
  Name name;
  bool by_reference = false;  // only ever as an argument
};

using Operand = std::variant<host::Value, Variable>;

struct Call {
  Name routine;
  std::vector<Operand> arguments;
};

using Expression = std::variant<Operand, Call>;

struct Statement {
  std::optional<Name> target;
  Expression expression;
};

inline constexpr std::string_view BLANKS = " \t";

// Reads exactly one statement from the whole source. Throws BadInput.
Statement parse(std::string_view source);

}  // namespace runner
