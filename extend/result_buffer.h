#pragma once

#include <cstdint>

#include "extend/bytes.h"
#include "extend/extend.h"

namespace extend {

// A block of the run time's memory in which a routine builds its result, released at the end of
// the scope. It tests false when the run time had none to give, and bytes() must then not be used.
class ResultBuffer {
 public:
  explicit ResultBuffer(std::uint16_t size) : block_(_xalloc(size)), size_(size) {}
  ~ResultBuffer() {
    if (block_) _xfree(block_);
  }
  ResultBuffer(const ResultBuffer&) = delete;
  ResultBuffer& operator=(const ResultBuffer&) = delete;

  explicit operator bool() const { return block_ != nullptr; }
  Bytes bytes() const { return {static_cast<std::uint8_t*>(block_), size_}; }

 private:
  void* block_;
  std::uint16_t size_;
};

}  // namespace extend
