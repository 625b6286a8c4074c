// The monkey beside the game: er_monkey [--seed N] [--steps M] [--failure FILE].
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/monkey/monkey.h"

// Fontconfig keeps its caches for the life of the process; sanitizer builds must not call that a leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  er::MonkeyOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 < argc && arg == "--seed")
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (i + 1 < argc && arg == "--steps")
      options.steps = std::strtoll(argv[++i], nullptr, 10);
    else if (i + 1 < argc && arg == "--failure")
      options.failureFile = argv[++i];
    else {
      std::cerr << "usage: er_monkey [--seed N] [--steps M] [--failure FILE]\n";
      return 2;
    }
  }
  return er::runMonkey(options, std::cout);
}
