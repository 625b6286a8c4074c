#pragma once
// One playthrough: a new game (or a saved one, continued) played from the play page by seeded choices
// among what a player could do, through the driver's own commands, until the final page or a failure.
// Every command it runs is kept, so a failed run is its own driver script.
#include <cstdint>
#include <string>
#include <vector>

namespace er::explore {

struct RunSettings {
  uint64_t seed = 1;
  int maxActions = 20000;   // a run that has not reached the final page by then fails
  int stallActions = 5000;  // actions without any change of progress: a soft-lock
  int64_t gateLimitMs = 10000;
  // The text of a save file the run starts on, continued from the play page; empty: a new game.
  std::string save{};
};

struct RunReport {
  uint64_t seed = 0;
  bool fromSave = false;
  bool saveRefused = false;  // the play page kept the save aside or found no game in it: not continued
  bool finished = false;     // reached the final page with no failure
  std::string failure;       // what went wrong, in words; empty when finished
  int actions = 0;
  int interruptions = 0;
  int states = 0;                   // distinct screens met
  int rounds = 0;                   // times everything known had been tried and was tried again
  int64_t virtualMs = 0;            // game time played, over every launch of the run
  std::vector<std::string> script;  // the driver lines run, in order
};

RunReport playthrough(const RunSettings& settings);

// The run's script with a header naming its seed and failure, ready for `--headless --script`.
std::string replayScript(const RunReport& report);

}  // namespace er::explore
