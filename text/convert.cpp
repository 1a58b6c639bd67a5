#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "extend/bytes.h"
#include "extend/extend.h"
#include "extend/result_buffer.h"
#include "text/text.h"

using extend::Bytes;
using extend::ConstBytes;

namespace {

constexpr bool is_table(int number) { return number >= CPX_MAZOVIA && number <= CPX_WIN1250; }
constexpr std::size_t row(int table) { return static_cast<std::size_t>(table - CPX_MAZOVIA); }

// What one byte becomes in the overstrike form: the first `length` of `bytes`.
struct Strokes {
  std::array<std::uint8_t, 3> bytes;
  std::uint8_t length;
};

// What each of the 256 byte values becomes.
template <class T>
using ByteMap = std::array<T, 256>;

// Everything that a text in one source table can be turned into.
struct Lookup {
  std::array<ByteMap<std::uint8_t>, CPX_TABLES.size()> recoded;  // by the target's row
  ByteMap<Strokes> overstruck;
};

constexpr Lookup derive_lookup(const LetterTable& source) {
  Lookup lookup{};
  for (std::size_t value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    for (auto& map : lookup.recoded) map[byte] = byte;
    lookup.overstruck[byte] = {{byte}, 1};
  }
  // Downwards, so that the lowest place wins where the source repeats a byte.
  for (std::size_t place = source.size(); place-- > 0;) {
    const std::uint8_t letter = source[place];
    for (std::size_t target = 0; target < CPX_TABLES.size(); ++target) {
      lookup.recoded[target][letter] = CPX_TABLES[target][place];
    }
    const std::uint8_t plain = CPX_TABLES[row(CPX_PLAIN)][place];
    const std::uint8_t mark = CPX_TABLES[row(CPX_BACKSPACE)][place];
    lookup.overstruck[letter] = {{plain, CPX_BYTE_BACKSPACE, mark}, 3};
  }
  return lookup;
}

// By the source's row.
constexpr auto LOOKUPS = [] {
  std::array<Lookup, CPX_TABLES.size()> lookups{};
  for (std::size_t i = 0; i < lookups.size(); ++i) lookups[i] = derive_lookup(CPX_TABLES[i]);
  return lookups;
}();

// `out` is as long as the text.
void recode(ConstBytes text, const ByteMap<std::uint8_t>& map, Bytes out) {
  std::size_t i = 0;
  // One store for a group of bytes is markedly faster than one for each.
  for (std::array<std::uint8_t, 4> group{}; i + group.size() <= text.size(); i += group.size()) {
    for (std::size_t k = 0; k < group.size(); ++k) group[k] = map[text[i + k]];
    std::memcpy(&out[i], group.data(), group.size());
  }
  for (; i < text.size(); ++i) out[i] = map[text[i]];
}

// `out` is exactly as long as the overstrike form of the text.
void overstrike(ConstBytes text, const ByteMap<Strokes>& map, Bytes out) {
  std::uint8_t* next = out.data();
  std::size_t i = 0;
  // Copying whole entries needs no branch on whether a byte is a letter; what is written in excess
  // is overwritten by the next entries. Each byte still to come has a place in `out`, so there is
  // room for as long as an entry's worth of text remains.
  for (; i + sizeof(Strokes) <= text.size(); ++i) {
    const Strokes& strokes = map[text[i]];
    std::memcpy(next, &strokes, sizeof(Strokes));
    next += strokes.length;
  }
  for (; i < text.size(); ++i) {
    const Strokes& strokes = map[text[i]];
    std::memcpy(next, strokes.bytes.data(), strokes.length);
    next += strokes.length;
  }
}

void convert(ConstBytes text, int source, int target, Bytes out) {
  const Lookup& lookup = LOOKUPS[row(source)];
  if (target == CPX_BACKSPACE) {
    overstrike(text, lookup.overstruck, out);
  } else {
    recode(text, lookup.recoded[row(target)], out);
  }
}

std::size_t converted_length(ConstBytes text, int source, int target) {
  if (target != CPX_BACKSPACE) return text.size();
  return text.size() + 2 * std::size_t{CPX_COUNTSET(text, CPX_TABLES[row(source)])};
}

}  // namespace

extern "C" void _CPXCHANGE() {
  const ConstBytes text = extend::text_argument(1);
  const int source = _parni(2);
  const int target = _parni(3);
  const auto answer = [text](ConstBytes result) {
    extend::return_text(result);
    _storni(static_cast<std::int32_t>(result.size() - text.size()), 4);
  };

  // CPX_NONE names no table, so as a target it means no change.
  if (!is_table(source) || !is_table(target)) return answer(text);
  const std::size_t length = converted_length(text, source, target);
  if (length > extend::MAX_BLOCK) return answer(text);
  const extend::ResultBuffer buffer(static_cast<std::uint16_t>(length));
  if (!buffer) return answer(text);

  convert(text, source, target, buffer.bytes());
  answer(buffer.bytes());
}
