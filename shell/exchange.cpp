/*
 * Moves single bytes and whole texts between the routines and the resident shell, one interrupt
 * for each byte. All traffic passes through one helper that fills the registers. The text
 * operations check for the shell once, before the first byte, and not again during the transfer.
 */
#include <cstdint>
#include <optional>

#include "extend/bytes.h"
#include "shell/interrupt.h"
#include "shell/shell.h"

namespace {

Registers interrupt(std::uint8_t function, std::uint8_t item = 0, std::uint16_t position = 0,
                    std::uint8_t byte = 0, std::uint8_t marker = 0) {
  Registers registers{
      .al = function, .ah = SHELL_MUX_ID, .bl = byte, .bh = marker, .cx = position, .dl = item};
  // The call overwrites the same structure, so what is returned is the answer and no longer the
  // request.
  dos_multiplex(&registers);
  return registers;
}

}  // namespace

bool SHELL_CHECK() { return interrupt(SHELL_FN_CHECK).al == SHELL_INSTALLED; }

void SHELL_PUTB(std::uint8_t function, std::uint8_t item, std::uint8_t byte, std::uint16_t position,
                std::uint8_t marker) {
  interrupt(function, item, position, byte, marker);
}

ShellAnswer SHELL_GETB(std::uint8_t function, std::uint8_t item, std::uint16_t position) {
  const Registers answer = interrupt(function, item, position);
  return {.byte = answer.bl, .end_flag = answer.bh};
}

bool SHELL_PUTS(std::uint8_t function, std::uint8_t item, extend::ConstBytes text) {
  if (!SHELL_CHECK()) return false;
  std::uint16_t position = 0;
  for (const std::uint8_t byte : text) {
    SHELL_PUTB(function, item, byte, position++, SHELL_MARK_DATA);
  }
  // Sent for an empty text too, then at position 0. "ab" takes three calls: a at 0, b at 1 and the
  // end at 2.
  SHELL_PUTB(function, item, 0, position, SHELL_MARK_END);
  return true;
}

std::optional<std::uint16_t> SHELL_GETS(std::uint8_t function, std::uint8_t item,
                                        extend::Bytes buffer) {
  if (!SHELL_CHECK()) return std::nullopt;
  // Serves both as the count and as the next position to ask for. If the buffer fills first, the
  // loop ends without having seen an end flag.
  std::uint16_t length = 0;
  for (std::uint8_t& place : buffer) {
    const ShellAnswer answer = SHELL_GETB(function, item, length);
    place = answer.byte;
    if (answer.end_flag != 0) break;
    ++length;
  }
  return length;
}
