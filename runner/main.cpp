#include <algorithm>
#include <csignal>
#include <iostream>

#include "runner/command.h"

int main(int argc, char** argv) {
  // A closed pipe or a file at its size limit is then a failed write, reported like any other.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Only with a buffer of its own does std::cin tell a failed read from the end of the input.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  return runner::run({argv + std::min(argc, 1), argv + argc}, {std::cin, std::cout, std::cerr});
}
