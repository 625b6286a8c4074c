#pragma once
// The explorer's command-line mode: runs of consecutive seeds, a progress line, each failure with its
// seed and its replay script, and the figures of the whole batch.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace er::explore {

struct ExploreOptions {
  uint64_t firstSeed = 1;
  int runs = 1;
  std::filesystem::path failureDir;  // each failing run's script is also written here, seed-N.er
  bool progress = false;             // a progress line on the error stream, rewritten in place
  std::filesystem::path fromSave;    // a save file every run continues; empty: new games
};

// Returns 0 when every run reached the final page, 1 otherwise (2 when the save cannot be read).
int explore(const ExploreOptions& options, std::ostream& out, std::ostream& err);

}  // namespace er::explore
