/*
 * Turns a host value into source text by visiting its variant, with one overload for each kind of
 * value it handles.
 */
#include "runner/literal.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace runner {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

struct Literal {
  std::string operator()(host::Nil) const { return "NIL"; }
  std::string operator()(bool truth) const { return truth ? ".T." : ".F."; }

  // Fixed notation is needed because the parser's number rule knows no exponent: 1e21 is written
  // as a 1 with 21 zeros.
  std::string operator()(double number) const {
    if (number == 0) return "0";     // minus zero too
    std::array<char, 400> digits{};  // the smallest numbers take 327
    char* const first = digits.data();
    return {first,
            std::to_chars(first, first + digits.size(), number, std::chars_format::fixed).ptr};
  }

  std::string operator()(const host::Text& text) const {
    std::string literal = "\"";
    for (const char c : text.view()) {
      if (c == '"' || c == '\\') {
        literal += {'\\', c};
      } else if (c >= ' ' && c <= '~') {
        literal += c;
      } else {
        // The cast keeps bytes from 0x80 up positive, so that both halves are valid indexes. Byte
        // 0xE9 gives 14 and 9, written \xE9.
        const auto byte = static_cast<unsigned char>(c);
        literal += {'\\', 'x', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
      }
    }
    return literal += '"';
  }

  std::string operator()(host::Opaque) const {
    throw std::invalid_argument("a value of this type has no literal");
  }
};

}  // namespace

std::string to_literal(const host::Value& value) { return std::visit(Literal{}, value); }

}  // namespace runner
