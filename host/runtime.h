// A small run time that calls routines and answers the Extend interface while they run.

#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/symbols.h"
#include "host/value.h"

namespace host {

// One argument of a call. Any value converts to an argument passed by value.
class Argument {
 public:
  template <std::convertible_to<Value> T>
  Argument(const T& value) : value_(value) {}

  // The variable must outlive the call.
  static Argument by_reference(Value& variable) {
    Argument argument(Nil{});
    argument.variable_ = &variable;
    return argument;
  }

  bool is_reference() const { return variable_ != nullptr; }
  Value& value() { return variable_ ? *variable_ : value_; }

 private:
  Value value_;
  Value* variable_ = nullptr;
};

using Arguments = std::vector<Argument>;

// For one thread only. The Extend interface may be used only from within call().
class Runtime {
 public:
  // The "XSAFE" setting: while it is on, no routine can write into a text passed by value.
  bool xsafe = false;

  // When set, it is asked about each request to _xalloc, and false makes the request fail.
  std::function<bool(std::uint16_t size)> has_memory;

  // Runs the routine and gives the value it set, or NIL.
  Value call(Routine routine, Arguments arguments = {});

  // The same by name. Throws UndefinedFunction for a name that the symbol table does not bind.
  Value call(std::string_view name, Arguments arguments = {}) {
    return call(find_routine(name), std::move(arguments));
  }

  // The blocks that _xalloc has given and _xfree has not had back.
  int blocks_held() const { return blocks_held_; }

  // What stands behind _xalloc and _xfree.
  void* allocate(std::uint16_t size);
  void release(void* block);

 private:
  int blocks_held_ = 0;
};

}  // namespace host
