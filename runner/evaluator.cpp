/*
 * Executes parsed statements: the expression is evaluated first, and its value then goes into the
 * target variable or is printed as a literal. For a call, the arguments are resolved against
 * variables_, by value or as references into it, before the runtime runs the routine. Through such
 * a reference the routine stores into variables_ directly, so execute can print the new values
 * once the call has returned.
 */
#include "runner/evaluator.h"

#include <utility>
#include <variant>

#include "host/symbols.h"
#include "runner/literal.h"

namespace runner {
namespace {

// The variable that the argument passes by reference, or null.
const Name* referenced(const Operand& argument) {
  const auto* const variable = std::get_if<Variable>(&argument);
  return variable && variable->by_reference ? &variable->name : nullptr;
}

host::Routine routine_named(const Name& name) {
  try {
    return host::find_routine(name.key());
  } catch (const host::UndefinedFunction& error) {
    throw BadInput(name.column, error.what());
  }
}

}  // namespace

void Evaluator::execute(const Statement& statement, std::ostream& out) {
  const host::Value value =
      std::visit([this](const auto& form) { return this->evaluate(form); }, statement.expression);
  if (statement.target) {
    variables_[statement.target->key()] = value;
    return;
  }

  out << to_literal(value) << '\n';
  const auto* const call = std::get_if<Call>(&statement.expression);
  if (!call) return;
  for (const Operand& argument : call->arguments) {
    if (const Name* const name = referenced(argument)) {
      out << name->spelling << " = " << to_literal(variables_[name->key()]) << '\n';
    }
  }
}

host::Value Evaluator::evaluate(const Operand& operand) {
  if (const auto* const literal = std::get_if<host::Value>(&operand)) return *literal;
  const Name& name = std::get<Variable>(operand).name;
  const auto found = variables_.find(name.key());
  if (found == variables_.end()) throw BadInput(name.column, "unknown variable " + name.spelling);
  // A copied text still shares its bytes with the variable.
  return found->second;
}

host::Value Evaluator::evaluate(const Call& call) {
  // Looked up first, so that an unknown routine is reported before any argument is evaluated or
  // variable created.
  const host::Routine routine = routine_named(call.routine);
  host::Arguments arguments;
  arguments.reserve(call.arguments.size());
  for (const Operand& argument : call.arguments) {
    if (const Name* const name = referenced(argument)) {
      // An unknown name becomes a NIL variable here, where evaluate would throw. The reference
      // must stay valid while later arguments add variables.
      arguments.push_back(host::Argument::by_reference(variables_[name->key()]));
    } else {
      arguments.emplace_back(evaluate(argument));
    }
  }
  return runtime_.call(routine, std::move(arguments));
}

}  // namespace runner
