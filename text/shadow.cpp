#include <cstddef>
#include <cstdint>

#include "extend/bytes.h"
#include "extend/extend.h"
#include "text/text.h"

using extend::Bytes;

namespace {

// A cell is two bytes: its character, then its attribute.
void shade(Bytes image, std::uint8_t attribute) {
  for (std::size_t i = 1; i < image.size(); i += 2) image[i] = attribute;
}

}  // namespace

extern "C" void SETSHADOW() {
  const Bytes image = extend::text_argument(1);
  const int background = _parni(3);
  const int foreground = _parni(2);

  shade(image, static_cast<std::uint8_t>(foreground + 16 * background));
  extend::return_text(image);
}
