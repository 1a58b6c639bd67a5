/*
 * Reads one statement by recursive descent, straight from its bytes and without a separate list of
 * tokens. The rules share one position, which moves forward as they take input. Where the next
 * bytes do not settle which rule applies, a name is tried first and the position is put back if it
 * does not fit. The first error ends the parse with a BadInput that carries a column.
 */
#include "runner/statement.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "runner/literal.h"

namespace runner {
namespace {

// Not <cctype>, whose answers depend on the locale.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool begins_name(char c) { return c == '_' || (upper(c) >= 'A' && upper(c) <= 'Z'); }
bool continues_name(char c) { return begins_name(c) || is_digit(c); }
bool is_blank(char c) { return BLANKS.find(c) != std::string_view::npos; }

class Parser {
 public:
  explicit Parser(std::string_view source) : source_(source) {}

  Statement statement() {
    // Members are initialized in order, so the target is tried first. For a plain "x" no ":="
    // follows, the position goes back, and expression() reads the x again.
    Statement result{.target = name_before(":="), .expression = expression()};
    skip(is_blank);
    if (!rest().empty()) expected("the end of the statement");
    return result;
  }

 private:
  Expression expression() {
    const std::optional<Name> routine = name_before("(");
    if (!routine) return operand();

    Call call{.routine = *routine, .arguments = {}};
    // Handled before the loop, since argument() would turn "f()" into a call with one NIL. By
    // contrast, "f(,)" has two NIL arguments.
    if (accept(")")) return call;
    do {
      call.arguments.push_back(argument());
    } while (accept(","));
    if (!accept(")")) expected("a comma or a closing parenthesis");
    return call;
  }

  Operand argument() {
    skip(is_blank);
    // An omitted argument becomes NIL. The separator is only looked at here, and expression()
    // takes it.
    if (peek() == ',' || peek() == ')') return host::Nil{};
    if (!accept("@")) return operand();
    const std::optional<Name> variable = name();
    if (!variable) expected("a variable");
    return Variable{.name = *variable, .by_reference = true};
  }

  Operand operand() {
    // Must come before the NIL test: it reads the whole word, so "NILS" is a variable and not NIL
    // followed by an S. It also skips the blanks, on which the peeks below rely.
    if (const std::optional<Name> variable = name()) return Variable{.name = *variable};
    if (accept("NIL")) return host::Nil{};
    if (accept(".T.")) return true;
    if (accept(".F.")) return false;
    if (peek() == '"') return text();
    if (peek() == '-' || is_digit(peek())) return number();
    expected("a value");
  }

  double number() {
    const std::size_t start = position_;
    if (peek() == '-') ++position_;
    // Digits are required on both sides of a point, so "5." fails here, and ".5" never gets this
    // far.
    if (!skip(is_digit)) expected("a digit");
    if (peek() == '.') {
      ++position_;
      if (!skip(is_digit)) expected("a digit");
    }
    const std::string_view numeral = source_.substr(start, position_ - start);
    double value = 0;
    const auto read = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
    // The form was checked above, which leaves only the range to fail, as with a numeral of 400
    // nines.
    if (read.ec != std::errc{}) fail(start, "number out of range");
    return value;
  }

  host::Text text() {
    const std::size_t start = position_++;
    std::string bytes;
    while (peek() != '"') {
      // At the end peek() gives a zero byte, which is no quote, so without this test the loop
      // would run past the source.
      if (rest().empty()) fail(start, "text without a closing quote");
      bytes += peek() == '\\' ? escape() : source_[position_++];
    }
    ++position_;
    // Tested before the Text is built, because its constructor throws std::length_error, which has
    // no column.
    if (bytes.size() > host::Text::MAX_LENGTH) fail(start, "text longer than 65535 bytes");
    return host::Text(bytes);
  }

  char escape() {
    const std::size_t start = position_++;
    if (peek() == '\\' || peek() == '"') return source_[position_++];
    if (peek() == 'x') {
      // The position is on the x. Near the end this may hold fewer than two digits, and the count
      // below then rejects the escape, as it does for "\x4g".
      const std::string_view digits = rest().substr(1, 2);
      std::uint8_t byte = 0;
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
      if (read.ptr - digits.data() == 2) {
        position_ += 3;
        return static_cast<char>(byte);
      }
    }
    fail(start, R"(bad escape; the escapes are \xHH, \\ and \")");
  }

  // Takes the name that comes next, if one does. NIL is no name.
  std::optional<Name> name() {
    skip(is_blank);
    if (!begins_name(peek())) return std::nullopt;
    const std::size_t start = position_;
    skip(continues_name);
    Name found{std::string(source_.substr(start, position_ - start)), start + 1};
    if (found.key() != "NIL") return found;
    // Gives the word back, so that operand() can take it as the value NIL.
    position_ = start;
    return std::nullopt;
  }

  // Takes a name and the token after it, or nothing at all.
  std::optional<Name> name_before(std::string_view token) {
    // Saved before the blanks are skipped, so a failed attempt undoes that as well.
    const std::size_t start = position_;
    if (std::optional<Name> found = name(); found && accept(token)) return found;
    position_ = start;
    return std::nullopt;
  }

  // Takes the token if it comes next, in either case.
  bool accept(std::string_view token) {
    skip(is_blank);
    // Only the source is put in upper case, so the token must be passed in that form already. If
    // less input is left than the token needs, the lengths differ and nothing matches.
    if (!std::ranges::equal(rest().substr(0, token.size()), token, {}, upper)) return false;
    position_ += token.size();
    return true;
  }

  // Takes a run of such bytes, and tells whether there was one.
  bool skip(bool (*matches)(char)) {
    const std::size_t start = position_;
    while (matches(peek())) ++position_;
    return position_ > start;
  }

  // The position must not pass the end of the source, or substr throws std::out_of_range.
  std::string_view rest() const { return source_.substr(position_); }

  // At the end a zero byte, which no rule asks for.
  char peek() const { return position_ < source_.size() ? source_[position_] : '\0'; }

  [[noreturn]] void expected(const std::string& what) const {
    const std::string found =
        rest().empty() ? "nothing" : to_literal(host::Text(rest().substr(0, 1)));
    fail(position_, "expected " + what + ", found " + found);
  }

  [[noreturn]] static void fail(std::size_t position, const std::string& what) {
    throw BadInput(position + 1, what);
  }

  // Only a view: the source must outlive the parser. Names are copied out of it.
  std::string_view source_;
  std::size_t position_ = 0;
};

}  // namespace

std::string Name::key() const {
  std::string result = spelling;
  std::ranges::transform(result, result.begin(), upper);
  return result;
}

Statement parse(std::string_view source) { return Parser(source).statement(); }

}  // namespace runner
