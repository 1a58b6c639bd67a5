// Feeds arbitrary bytes to the runner as its standard input. The sanitizers judge the result, and
// they also see a block of _xalloc that is overrun or not released.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "runner/command.h"

namespace {

// A few statements can print far more than is worth keeping.
class Discard : public std::streambuf {
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const char* const option : {"--trace", "--no-shell"}) {
    std::istringstream in(std::string(data, data + size));
    Discard discard;
    std::ostream out(&discard);
    const int status = runner::run({option}, {in, out, out});
    if (status != 0 && status != 1) std::abort();
  }
  return 0;
}
