/*
 * Links the living Multiplex objects into a stack through previous_, so they must be destroyed in
 * reverse order of creation.
 */
#include "host/multiplex.h"

#include <utility>

namespace {

host::Multiplex* current = nullptr;

}  // namespace

host::Multiplex::Multiplex() : previous_(std::exchange(current, this)) {}
host::Multiplex::~Multiplex() { current = previous_; }

extern "C" void dos_multiplex(Registers* registers) {
  if (!current) return;
  // Copied first, because the handler changes the registers in place.
  const Registers request = *registers;
  if (current->handler) current->handler(*registers);
  if (current->observer) current->observer(request, *registers);
}
