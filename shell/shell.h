// The protocol of the resident shell, and the five operations that alone issue the interrupt.
//
//                AH   AL        DL    BL    CX        BH        answer
//     check      F1h  00h                                       AL = FFh
//     send       F1h  function  item  byte  position  marker    none
//     query      F1h  function  item        position            BL = byte, BH = end flag
//
// A single value is one call at position 0. A text is one call for each byte and one for its end.

#pragma once

#include <cstdint>
#include <optional>

#include "extend/bytes.h"

inline constexpr std::uint8_t SHELL_MUX_ID = 0xF1;
inline constexpr std::uint8_t SHELL_INSTALLED = 0xFF;

// Functions. With SHELL_FN_PUTDATA and SHELL_FN_GETDATA the item is the number of a data slot.
inline constexpr std::uint8_t SHELL_FN_CHECK = 0;
inline constexpr std::uint8_t SHELL_FN_PROGRAM = 1;
inline constexpr std::uint8_t SHELL_FN_NEWPROGRAM = 2;
inline constexpr std::uint8_t SHELL_FN_CONT = 3;
inline constexpr std::uint8_t SHELL_FN_PUTDATA = 4;
inline constexpr std::uint8_t SHELL_FN_GETDATA = 5;
inline constexpr std::uint8_t SHELL_FN_KEYB = 6;
inline constexpr std::uint8_t SHELL_FN_ALT = 7;
inline constexpr std::uint8_t SHELL_FN_DISPLAY = 8;
inline constexpr std::uint8_t SHELL_FN_CLOCK = 9;

// Items: a function's main value, sent and queried.
inline constexpr std::uint8_t SHELL_IT_SET = 0;
inline constexpr std::uint8_t SHELL_IT_GET = 1;

// Items of SHELL_FN_PROGRAM, named after the arguments of SETPROGRAM.
inline constexpr std::uint8_t SHELL_IT_PRG1 = 2;
inline constexpr std::uint8_t SHELL_IT_PRG2 = 3;
inline constexpr std::uint8_t SHELL_IT_PRG3 = 4;
inline constexpr std::uint8_t SHELL_IT_PRG4 = 5;
inline constexpr std::uint8_t SHELL_IT_PRG5 = 6;
inline constexpr std::uint8_t SHELL_IT_PRG6 = 7;
inline constexpr std::uint8_t SHELL_IT_PRG7 = 8;
// The shell numbers these two the other way round.
inline constexpr std::uint8_t SHELL_IT_PRG8 = 10;
inline constexpr std::uint8_t SHELL_IT_PRG9 = 9;

// Items of SHELL_FN_CLOCK, named after the arguments of SETCLOCK and SETSAVER. The first two are
// crossed as well.
inline constexpr std::uint8_t SHELL_IT_CLOCK2 = 12;
inline constexpr std::uint8_t SHELL_IT_CLOCK3 = 11;
inline constexpr std::uint8_t SHELL_IT_CLOCK4 = 13;
inline constexpr std::uint8_t SHELL_IT_SAVER2 = 14;

// Markers.
inline constexpr std::uint8_t SHELL_MARK_DATA = 0;
inline constexpr std::uint8_t SHELL_MARK_END = 1;

// Makes one installation check and tells whether the shell answered it.
[[nodiscard]] bool SHELL_CHECK();

// Makes one send, with no installation check. The shell cannot refuse it.
void SHELL_PUTB(std::uint8_t function, std::uint8_t item, std::uint8_t byte, std::uint16_t position,
                std::uint8_t marker);

struct ShellAnswer {
  std::uint8_t byte;
  std::uint8_t end_flag;  // not 0 when the text ends here; the byte is then not one of the text's
};

// Makes one query, with no installation check.
ShellAnswer SHELL_GETB(std::uint8_t function, std::uint8_t item, std::uint16_t position);

// Makes an installation check, then sends the text and its end marker. Gives false, having sent
// nothing, when the shell is absent.
[[nodiscard]] bool SHELL_PUTS(std::uint8_t function, std::uint8_t item, extend::ConstBytes text);

// Makes an installation check, then reads a text until it ends or fills the buffer (of at most
// 65535 bytes), and gives the length read. The byte that comes with the end flag lands behind the
// text. Gives nothing, and leaves the buffer untouched, when the shell is absent.
[[nodiscard]] std::optional<std::uint16_t> SHELL_GETS(std::uint8_t function, std::uint8_t item,
                                                      extend::Bytes buffer);

// The longest text that SETDATA reads from a data slot or writes to it.
std::uint16_t SHELL_SLOTLEN(std::uint8_t slot);
