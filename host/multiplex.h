// The multiplex interrupt, INT 2Fh.

#pragma once

#include <functional>

#include "shell/interrupt.h"

namespace host {

// While one of these lives, dos_multiplex goes through it; of several, through the newest. With
// none, an interrupt leaves the registers as they were. For one thread only.
class Multiplex {
 public:
  Multiplex();
  ~Multiplex();
  Multiplex(const Multiplex&) = delete;
  Multiplex& operator=(const Multiplex&) = delete;

  // What is loaded behind the interrupt. While it is empty, the registers stay as they were.
  std::function<void(Registers& registers)> handler;

  // When set, it is told of each interrupt as that returns.
  std::function<void(const Registers& request, const Registers& answer)> observer;

 private:
  Multiplex* previous_;
};

}  // namespace host
