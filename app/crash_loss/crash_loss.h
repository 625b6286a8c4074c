#pragma once
// What a crash or a kill costs the player: a driver script played at a player's pace, killed at every
// frame (or every Nth), continued from what the disk held there, and the play lost measured as game
// time and as the takes, uses, solves, clues and scene entries the continued game no longer holds.
// Every save the kills find is also continued and played on to the end of the script, so that each is a
// game that can still be finished.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace er::crashloss {

struct Options {
  int paceMs = 600;           // between two actions of the script
  int sample = 1;             // every Nth kill point
  int64_t promisedMs = 1000;  // a loss above this fails the run
};

// Returns 0 when the script ran, every continue finished it and no kill lost more than promised;
// 1 otherwise (with the reasons on `err`). The figures go to `out`.
int measureCrashLoss(const std::vector<std::string>& lines, const Options& options, std::ostream& out,
                     std::ostream& err);

}  // namespace er::crashloss
