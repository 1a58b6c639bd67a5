#include "host/runtime.h"

#include <cmath>
#include <cstddef>
#include <new>

#include "extend/extend.h"

namespace host {
namespace {

// No routine asks for these two; they need only differ from the other type codes.
constexpr int TYPE_DATE = 8;
constexpr int TYPE_CODE_BLOCK = 1024;

struct TypeCode {
  int operator()(Nil) const { return extend::TYPE_NIL; }
  int operator()(const Text&) const { return extend::TYPE_CHARACTER; }
  int operator()(double) const { return extend::TYPE_NUMBER; }
  int operator()(bool) const { return extend::TYPE_LOGICAL; }
  int operator()(Opaque type) const {
    if (type == Opaque::array) return extend::TYPE_ARRAY;
    return type == Opaque::date ? TYPE_DATE : TYPE_CODE_BLOCK;
  }
};

// One call in progress. The Extend functions take no context, so they find it through `current`.
struct Frame {
  static inline Frame* current = nullptr;

  Frame(Runtime& owner, Arguments passed) : runtime(owner), arguments(std::move(passed)) {}
  ~Frame() { current = caller; }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  Runtime& runtime;
  Arguments arguments;
  Value result;
  std::vector<Text> overwritten;  // kept alive, because _parc may have handed them out
  Frame* caller = std::exchange(current, this);
};

// Argument n of the current call, or null when it has none.
Argument* argument(int n) {
  Arguments& arguments = Frame::current->arguments;
  if (n < 1 || std::cmp_greater(n, arguments.size())) return nullptr;
  return &arguments[static_cast<std::size_t>(n - 1)];
}

// The value of argument n if it is a T, or null.
template <class T>
T* argument_as(int n) {
  Argument* const found = argument(n);
  return found ? std::get_if<T>(&found->value()) : nullptr;
}

void store(Value value, int n) {
  Argument* const target = argument(n);
  if (!target || !target->is_reference() || target->value() == Value(Opaque::array)) return;
  if (Text* const text = argument_as<Text>(n)) {
    Frame::current->overwritten.push_back(std::move(*text));
  }
  target->value() = std::move(value);
}

}  // namespace

Value Runtime::call(Routine routine, Arguments arguments) {
  Frame frame(*this, std::move(arguments));
  routine();
  return std::move(frame.result);
}

void* Runtime::allocate(std::uint16_t size) {
  if ((has_memory && !has_memory(size)) || size > extend::MAX_BLOCK) return nullptr;
  void* const block = ::operator new(size, std::nothrow);
  if (block) ++blocks_held_;
  return block;
}

void Runtime::release(void* block) {
  ::operator delete(block);
  --blocks_held_;
}

// C linkage makes these the functions of extend/extend.h, whatever namespace they stand in.
extern "C" {

int _parinfo(int n) {
  if (n == 0) return static_cast<int>(Frame::current->arguments.size());
  Argument* const found = argument(n);
  if (!found) return extend::TYPE_NIL;
  const int type = std::visit(TypeCode{}, found->value());
  return found->is_reference() ? type + extend::TYPE_BY_REFERENCE : type;
}

char* _parc(int n) {
  Text* const text = argument_as<Text>(n);
  if (!text) return nullptr;
  if (argument(n)->is_reference() || Frame::current->runtime.xsafe) text->make_private();
  return text->data();
}

std::uint16_t _parclen(int n) {
  const Text* const text = argument_as<Text>(n);
  return text ? text->length() : 0;
}

std::int16_t _parni(int n) {
  const double* const number = argument_as<double>(n);
  if (!number || !std::isfinite(*number)) return 0;
  // Reduced first, which is exact: converting a number that an integer cannot hold is undefined.
  return static_cast<std::int16_t>(static_cast<std::int32_t>(std::fmod(*number, 65536.0)));
}

int _parl(int n) {
  const bool* const truth = argument_as<bool>(n);
  return truth && *truth ? 1 : 0;
}

void _retc(const char* text) { Frame::current->result = Text(text ? text : ""); }

void _retclen(const char* text, std::uint16_t length) {
  Frame::current->result = Text({text, length});
}

void _retni(std::int16_t number) { Frame::current->result = static_cast<double>(number); }
void _retl(int truth) { Frame::current->result = truth != 0; }

void _storni(std::int32_t number, int n) { store(number, n); }
void _storl(int truth, int n) { store(truth != 0, n); }

void* _xalloc(std::uint16_t size) { return Frame::current->runtime.allocate(size); }
void _xfree(void* block) { Frame::current->runtime.release(block); }

}  // extern "C"

}  // namespace host
