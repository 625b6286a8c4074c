#pragma once
// The things drawn as usable that answer a tap no control takes: a locked lid rattles, a drawer bumps, a
// door's handle jiggles. What moves is the nearest holder of what the finger touched (or that clip
// itself) that a row names: a use spot answers only before its use. The rows are the use spots' (their
// `tap` in assets/tables/use_spots.json) and those of assets/tables/tap_answers.json, written out as C++ by
// the build (assets/gen/tables_cpp.py).
#include "shell/shakes.h"

namespace er {

inline constexpr double kRattleOffsets[] = {2, -2, 2, -2, 1, 0};
inline constexpr double kBumpOffsets[] = {-5, 0, -2, 0};
inline constexpr double kJiggleOffsets[] = {1.5, -1.5, 1.5, -1.5, 0};
inline constexpr Wobble kRattle{kRattleOffsets, 35};
inline constexpr Wobble kBump{kBumpOffsets, 50, true};
inline constexpr Wobble kJiggle{kJiggleOffsets, 40};

struct TapAnswerRow {
  const char* cls;   // the class of what moves
  const char* what;  // in the player's words
  const Wobble* wobble;
  bool firstFrameOnly = false;  // only while it rests on its frame 1 (a use spot not yet used)
};

// A board's view on its closed look while it is not in its board's list yet: it bumps.
inline constexpr const Wobble* kClosedViewWobble = &kBump;

}  // namespace er

#include "tables/tap_answers.inc"
