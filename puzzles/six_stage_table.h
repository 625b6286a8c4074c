#pragma once
// The six-stage tool Symbol67copy2_212: its first spot, and the six stages of the tool, each a rest
// frame with its spot, an animation and the frame that ends it: kToolFuelItem, kToolItem, kToolReward,
// kToolView, kToolLastFrame and kToolStages, written in assets/tables/six_stage_tool.json. The timeline is
// generated from the same file (assets/gen/mechanisms_lib.py), so the frames the game plays are the frames
// drawn; the build writes the C++ (assets/gen/tables_cpp.py).
#include <array>

namespace er {

struct ToolStage {
  const char* spot;  // the tap target on the rest frame
  const char* what;  // in the player's words
  int entry;         // openArr entry, 0 once the stage is done
  int rest;          // the rest frame that waits for the tool
  int playFrom;      // first frame of the animation
  int end;           // its last frame: the gate opens here
};

}  // namespace er

#include "tables/six_stage_tool.inc"
