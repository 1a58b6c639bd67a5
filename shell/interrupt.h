// The way out to the resident shell. Whoever links the routines supplies dos_multiplex.

#pragma once

#include <cstdint>

// The registers that the protocol uses. Those that a call does not need go out as 0.
struct Registers {
  std::uint8_t al, ah, bl, bh;
  std::uint16_t cx;
  std::uint8_t dl;
};

// Issues one INT 2Fh. Every register may come back changed.
extern "C" void dos_multiplex(Registers* registers);
