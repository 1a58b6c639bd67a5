// What the tests of all routines share: a watched run time, and values that print legibly.

#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime.h"
#include "host/value.h"

namespace host {

inline void PrintTo(const Text& text, std::ostream* out) {
  *out << testing::PrintToString(std::string(text.view())) << " (" << text.length() << " bytes)";
}

inline void PrintTo(const Value& value, std::ostream* out) {
  std::visit([out](const auto& held) { *out << testing::PrintToString(held); }, value);
}

}  // namespace host

using host::Arguments;
using host::Nil;
using host::Opaque;
using host::Text;
using host::Value;

// A character value; the literal may hold zero bytes.
inline Value operator""_text(const char* bytes, std::size_t length) {
  return Text({bytes, length});
}

inline host::Argument by_reference(Value& variable) {
  return host::Argument::by_reference(variable);
}

inline std::string repeat(std::string_view piece, std::size_t times) {
  std::string whole;
  while (times-- > 0) whole += piece;
  return whole;
}

// Records each request for memory, and fails any test that leaves a block unreleased.
class RoutineTest : public testing::Test {
 protected:
  using Sizes = std::vector<std::uint16_t>;

  RoutineTest() {
    runtime.has_memory = [this](std::uint16_t size) {
      requested.push_back(size);
      return !memory_is_short;
    };
  }
  void TearDown() override { EXPECT_EQ(runtime.blocks_held(), 0); }

  host::Runtime runtime;
  Sizes requested;
  bool memory_is_short = false;
};
