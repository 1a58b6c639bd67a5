// Has the host carry out statements.

#pragma once

#include <map>
#include <ostream>
#include <string>

#include "host/runtime.h"
#include "host/value.h"
#include "runner/statement.h"

namespace runner {

// Variables last from one statement to the next.
class Evaluator {
 public:
  // Prints an expression's value, then each argument that it passed by reference; an assignment
  // prints nothing. Throws BadInput for an unknown name, before anything is called or printed.
  void execute(const Statement& statement, std::ostream& out);

 private:
  host::Value evaluate(const Operand& operand);
  host::Value evaluate(const Call& call);

  host::Runtime runtime_;
  std::map<std::string, host::Value> variables_;  // by Name::key
};

}  // namespace runner
