/*
 * Formats one interrupt as a line of text. The kind of the request picks the layout, and the
 * answer supplies only the registers which that kind reads back.
 */
#include "runner/trace.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "host/resident_shell.h"
#include "shell/shell.h"

namespace runner {
namespace {

// The installation check has no case here, so its name is empty, and the padding in the formats
// keeps the columns aligned.
const char* function_name(std::uint8_t function) {
  switch (function) {
    case SHELL_FN_PROGRAM: return "program";
    case SHELL_FN_NEWPROGRAM: return "newprogram";
    case SHELL_FN_CONT: return "cont";
    case SHELL_FN_PUTDATA: return "putdata";
    case SHELL_FN_GETDATA: return "getdata";
    case SHELL_FN_KEYB: return "keyb";
    case SHELL_FN_ALT: return "alt";
    case SHELL_FN_DISPLAY: return "display";
    case SHELL_FN_CLOCK: return "clock";
    default: return "";
  }
}

}  // namespace

std::string trace_line(const Registers& request, const Registers& answer) {
  // The names bind by position, so they must follow the order of the members in Registers.
  // Reordering either one alone would mislabel the values.
  const auto& [al, ah, bl, bh, cx, dl] = request;
  const char* const function = function_name(al);
  // The longest line is a query, with 58 characters including the newline. A function name longer
  // than ten letters would lengthen it.
  std::array<char, 80> line{};
  switch (host::kind_of(request)) {
    case host::CallKind::check:
      std::snprintf(line.data(), line.size(), "check %-10s AH=%02X AL=%02X -> AL=%02X (%s)\n",
                    function, ah, al, answer.al,
                    answer.al == SHELL_INSTALLED ? "loaded" : "absent");
      break;
    case host::CallKind::query:
      std::snprintf(line.data(), line.size(),
                    "query %-10s AH=%02X AL=%02X DL=%02X CX=%04X -> BL=%02X BH=%02X\n", function,
                    ah, al, dl, cx, answer.bl, answer.bh);
      break;
    case host::CallKind::send:
      std::snprintf(line.data(), line.size(),
                    "send  %-10s AH=%02X AL=%02X DL=%02X CX=%04X BL=%02X BH=%02X\n", function, ah,
                    al, dl, cx, bl, bh);
      break;
  }
  return line.data();
}

}  // namespace runner
