// libFuzzer target: real saves of a played game, mutated. Every save the play page offers to continue
// must lead to a game a player can still finish: the explorer continues it and plays on to the final
// page, every invariant checked after each step. A save the play page keeps aside instead is no fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/explore/playthrough.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace er::explore;
  std::string save(reinterpret_cast<const char*>(data), size);
  if (save.empty()) return 0;
  RunSettings settings;
  // The same input always plays the same run, so a finding replays.
  settings.seed = size;
  settings.save = save;
  RunReport r = playthrough(settings);
  if (r.finished || r.saveRefused) return 0;
  std::fprintf(stderr, "an accepted save cannot be finished: %s\n%s\n", r.failure.c_str(),
               replayScript(r).c_str());
  std::abort();
}
