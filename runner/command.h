// The ledger-call command, apart from the process that it runs in.

#pragma once

#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

namespace runner {

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// Runs the command on a host and a shell of its own, and gives the exit status: 0, 1 for bad input
// or a stream that fails, 2 for an unknown option. `arguments` come without the command's name.
int run(const std::vector<std::string_view>& arguments, const Streams& streams);

}  // namespace runner
