#pragma once
// One play of a driver script watched at every kill point: after every frame and every command, what
// the game's record holds and what its save file on the disk holds, the file a relaunch would read if
// the app were killed there.
#include <cstdint>
#include <string>
#include <vector>

#include "app/driver/headless_app.h"
#include "app/explore/saved_record.h"
#include "state/my_var.h"

namespace er::crashloss {

// The record as it stood from `from` (game time) until the next state.
struct RecordState {
  int64_t from = 0;
  MyVarFields record;
};

// One version of the save file, in the order they were written.
struct Checkpoint {
  std::string text;           // the file as written
  size_t line = 0;            // the script line (0-based) during which it reached the disk
  size_t state = 0;           // the record state it was written in
  explore::SavedRecord live;  // the record's saved fields at that moment
};

struct KillPoint {
  int64_t at = 0;       // game time
  size_t line = 0;      // the script line running (0-based)
  size_t state = 0;     // the record state at that moment
  int checkpoint = -1;  // what the disk holds; -1: no save yet
};

struct Timeline {
  std::vector<RecordState> states;
  std::vector<Checkpoint> checkpoints;
  std::vector<KillPoint> points;
  std::vector<size_t> lineEnds;          // the record state at the end of each line
  std::vector<std::string> lineScreens;  // the screen at the end of each line (screenOf)
  std::string saveFileName;              // the save's name in its data folder
  std::string failure;  // the script itself failed (the line and why); empty when it ran to its end
};

// `numbers` names each line in messages (the line of the script it came from).
Timeline playTimeline(const std::vector<std::string>& lines, const std::vector<int>& numbers);

// What the player sees and can reach: the screen's label, the item selected and every control in reach.
std::string screenOf(HeadlessApp& app);

}  // namespace er::crashloss
