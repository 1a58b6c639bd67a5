// Interrupts, laid out for a person to read.

#pragma once

#include <string>

#include "shell/interrupt.h"

namespace runner {

// One line, with its newline: the kind of call and its function, the registers that this kind
// sends, and those that it reads back. Values are hexadecimal.
std::string trace_line(const Registers& request, const Registers& answer);

}  // namespace runner
