#pragma once
// The monkey: a seeded stream of random player and device events played through the driver (taps,
// presses and releases anywhere on the stage, item selections, background and foreground, network off
// and on, kill and relaunch), with the world's invariants checked every few steps. A failure is reported
// as the driver script that replays it.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace er {

struct MonkeyOptions {
  uint64_t seed = 1;
  int64_t steps = 10000;
  int checkEvery = 10;      // steps between invariant checks
  std::string failureFile;  // where the replay script of a failure goes; empty: monkey-failure-SEED.er
};

// Runs the steps; returns 0 when no invariant broke, 1 otherwise (after writing the replay script and
// saying where it is on `report`). A summary line goes to `report` either way.
int runMonkey(const MonkeyOptions& options, std::ostream& report);

}  // namespace er
