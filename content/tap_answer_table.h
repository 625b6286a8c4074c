#pragma once
// The things drawn as usable that answer a tap no control takes: a locked lid rattles, a drawer bumps, a
// door's handle jiggles. What moves is the nearest holder of what the finger touched (or that clip
// itself) that a row names.
#include "shell/shakes.h"

namespace er {

inline constexpr double kRattleOffsets[] = {2, -2, 2, -2, 1, 0};
inline constexpr double kBumpOffsets[] = {-5, 0, -2, 0};
inline constexpr double kJiggleOffsets[] = {1.5, -1.5, 1.5, -1.5, 0};
inline constexpr Wobble kRattle{kRattleOffsets, 35};
inline constexpr Wobble kBump{kBumpOffsets, 50, true};
inline constexpr Wobble kJiggle{kJiggleOffsets, 40};

struct TapAnswerRow {
  const char* cls = nullptr;   // the class of what moves, or
  const char* body = nullptr;  // the class of its child "body": a use spot drawn with that look
  const char* what;            // in the player's words
  const Wobble* wobble;
  bool firstFrameOnly = false;  // only while it rests on its frame 1 (a use spot not yet used)
};

inline constexpr TapAnswerRow kTapAnswers[] = {
    {.body = "UseBody_lid", .what = "a closed lid", .wobble = &kRattle, .firstFrameOnly = true},
    {.body = "UseBody_drawer", .what = "a shut drawer", .wobble = &kBump, .firstFrameOnly = true},
    {.body = "UseBody_door", .what = "a locked door", .wobble = &kJiggle, .firstFrameOnly = true},
    {.body = "UseBody_frame", .what = "a fixed frame", .wobble = &kJiggle, .firstFrameOnly = true},
    {.cls = "DoorHotspot", .what = "a door that does not open", .wobble = &kJiggle},
    {.cls = "UnnamedHolder_fish", .what = "the library's fish tank", .wobble = &kBump},
    {.cls = "Symbol1copy17_895", .what = "the gallery's case of six hollows", .wobble = &kJiggle},
};

// A board's view on its closed look while it is not in its board's list yet: it bumps.
inline constexpr const Wobble* kClosedViewWobble = &kBump;

}  // namespace er
