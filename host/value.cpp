/*
 * Allocates the byte blocks behind Text and separates shared ones.
 */
#include "host/value.h"

#include <stdexcept>

namespace host {

Text::Text(std::string_view bytes) : length_(static_cast<std::uint16_t>(bytes.size())) {
  if (bytes.size() > MAX_LENGTH) throw std::length_error("a text holds at most 65535 bytes");
  bytes_ = std::make_shared_for_overwrite<char[]>(bytes.size() + 1);
  bytes.copy(data(), length_);
  data()[length_] = '\0';
}

void Text::make_private() {
  // The copy is complete before the assignment lets go of the shared block that view() reads.
  if (bytes_.use_count() > 1) *this = Text(view());
}

}  // namespace host
