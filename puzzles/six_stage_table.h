#pragma once
// The six-stage tool Symbol67copy2_212: its first spot, and the six stages of the tool, each a rest
// frame with its spot, an animation and the frame that ends it. The timeline is generated from these
// rows (assets/gen/mechanisms_lib.py reads this file), so the frames the game plays are the frames drawn.
#include <array>

namespace er {

struct ToolStage {
  const char* spot;  // the tap target on the rest frame
  int entry;         // openArr entry, 0 once the stage is done
  int rest;          // the rest frame that waits for the tool
  int playFrom;      // first frame of the animation
  int end;           // its last frame: the gate opens here
};

inline constexpr int kToolFuelItem = 62;  // placed first, at mc1; d2 shows it placed
inline constexpr int kToolItem = 63;      // applied at every stage, spent at the last
inline constexpr int kToolReward = 56;    // offered by pt2 on the last frame
inline constexpr int kToolView = 15;      // the zoom view the reward's take retires
inline constexpr int kToolLastFrame = 114;

inline constexpr std::array<ToolStage, 6> kToolStages{{
    {.spot = "mc2", .entry = 20, .rest = 2, .playFrom = 3, .end = 22},
    {.spot = "mc3", .entry = 21, .rest = 23, .playFrom = 24, .end = 42},
    {.spot = "mc4", .entry = 22, .rest = 43, .playFrom = 44, .end = 59},
    {.spot = "mc5", .entry = 23, .rest = 60, .playFrom = 61, .end = 77},
    {.spot = "mc6", .entry = 24, .rest = 78, .playFrom = 79, .end = 95},
    {.spot = "mc7", .entry = 25, .rest = 96, .playFrom = 97, .end = 113},
}};

}  // namespace er
