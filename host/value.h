// The values that compiled code and the routines hand to each other.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>

namespace host {

// A character value: bytes of any value, followed by a zero byte that is not counted. Copies share
// their bytes, so what is written through data() shows in all of them.
class Text {
 public:
  static constexpr std::size_t MAX_LENGTH = 65535;

  // Copies the bytes. Throws std::length_error for more than MAX_LENGTH.
  explicit Text(std::string_view bytes);

  char* data() { return bytes_.get(); }
  std::uint16_t length() const { return length_; }
  std::string_view view() const { return {bytes_.get(), length_}; }

  // Gives this value bytes of its own, if another shares them.
  void make_private();

  bool operator==(const Text& other) const { return view() == other.view(); }

 private:
  std::shared_ptr<char[]> bytes_;
  std::uint16_t length_;
};

using Nil = std::monostate;

// The Extend interface shows a routine nothing of these three but their type.
enum class Opaque { date, array, code_block };

// NIL (the default), a character value, a number, a logical, or one of the opaque types.
struct Value : std::variant<Nil, Text, double, bool, Opaque> {
  using variant::variant;
  Value(int number) : variant(static_cast<double>(number)) {}
};

}  // namespace host
