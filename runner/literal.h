// Values, written the way they are typed.

#pragma once

#include <string>

#include "host/value.h"

namespace runner {

// A literal in printable ASCII that reads back as the same value. The opaque types have none, and
// no statement can make one: they throw std::invalid_argument.
std::string to_literal(const host::Value& value);

}  // namespace runner
