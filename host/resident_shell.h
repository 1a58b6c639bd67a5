// A resident shell in memory, which answers at register level.

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "shell/interrupt.h"

namespace host {

enum class CallKind { check, send, query };

// What a request to the shell asks for.
CallKind kind_of(const Registers& request);

// It keeps what it is sent and gives none of it a meaning, so it never raises the new-program flag
// by itself. Everything is 0 or empty at first. A text takes effect when its end marker arrives,
// and is kept whole.
class ResidentShell {
 public:
  // Handles one interrupt. A request under another multiplex number is left as it is.
  void operator()(Registers& registers);

  // The main value of each function: the settings, the clock switch and the new-program flag.
  std::map<std::uint8_t, std::uint8_t> values;

  // By item.
  std::map<std::uint8_t, std::uint8_t> clock_group;
  std::map<std::uint8_t, std::string> program_texts;
  std::map<std::uint8_t, bool> program_switches;

  std::array<std::string, 256> slots;

 private:
  void answer(Registers& query);
  void accept(const Registers& send);
  void accept_text(const Registers& send, std::string& destination);

  std::string incoming_;  // the text whose end marker is still to come
};

}  // namespace host
