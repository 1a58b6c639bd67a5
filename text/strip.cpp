/*
 * Copies a text into a result buffer of equal size, leaving out flagged control bytes and their
 * followers, then returns the kept part and stores how many bytes went.
 */
#include <cstddef>
#include <cstdint>

#include "extend/bytes.h"
#include "extend/extend.h"
#include "extend/result_buffer.h"
#include "text/text.h"

using extend::Bytes;
using extend::ConstBytes;

namespace {

constexpr std::uint8_t ESCAPE = 0x1B;

// Writes what remains of the text to `out`, which is as long as the text, and gives its length.
std::size_t strip(ConstBytes text, bool backspaces, bool escapes, Bytes out) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size();) {
    if ((backspaces && text[i] == CPX_BYTE_BACKSPACE) || (escapes && text[i] == ESCAPE)) {
      // Can step past the end when the control byte is last: in "ab\b" i goes from 2 to 4 and
      // `kept` stays 2.
      i += 2;
    } else {
      out[kept++] = text[i++];
    }
  }
  return kept;
}

}  // namespace

extern "C" void _CPXSTRIP() {
  const ConstBytes text = extend::text_argument(1);
  const bool backspaces = _parl(2) != 0;
  const bool escapes = _parl(3) != 0;

  // Keeps the full length if there is no buffer, so 0 is stored below.
  std::size_t kept = text.size();
  if (const extend::ResultBuffer buffer(static_cast<std::uint16_t>(text.size())); buffer) {
    kept = strip(text, backspaces, escapes, buffer.bytes());
    extend::return_text(buffer.bytes().first(kept));
  } else {
    extend::return_text(text);
  }
  _storni(static_cast<std::int32_t>(text.size() - kept), 4);
}
