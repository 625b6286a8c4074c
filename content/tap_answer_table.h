#pragma once
// The things drawn as usable that answer a tap no control takes: a locked lid rattles, a drawer bumps, a
// door's handle jiggles. What moves is the nearest holder of what the finger touched (or that clip
// itself) that a row names: a use spot answers only before its use.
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

inline constexpr TapAnswerRow kTapAnswers[] = {
    {.cls = "Symbol60_201",
     .what = "the hall's screwed-down chest",
     .wobble = &kRattle,
     .firstFrameOnly = true},
    {.cls = "Symbol54_237",
     .what = "the hall's drawer without a handle",
     .wobble = &kBump,
     .firstFrameOnly = true},
    {.cls = "Symbol58_277",
     .what = "the hall's pegged glass cabinet",
     .wobble = &kJiggle,
     .firstFrameOnly = true},
    {.cls = "Symbol76_231", .what = "the hall's locked cabinet", .wobble = &kRattle, .firstFrameOnly = true},
    {.cls = "Symbol385_1069",
     .what = "the vault's locked deposit box",
     .wobble = &kJiggle,
     .firstFrameOnly = true},
    {.cls = "Symbol85copy2_765",
     .what = "the library cupboard's pinned door",
     .wobble = &kJiggle,
     .firstFrameOnly = true},
    {.cls = "Symbol85copy_770",
     .what = "the sealed box in the library cupboard",
     .wobble = &kRattle,
     .firstFrameOnly = true},
    {.cls = "Symbol86_780", .what = "the library's small safe", .wobble = &kBump, .firstFrameOnly = true},
    {.cls = "Symbol89_920",
     .what = "the chapel's painting with a crown-shaped hollow",
     .wobble = &kJiggle,
     .firstFrameOnly = true},
    {.cls = "Symbol94_987", .what = "the alms box", .wobble = &kRattle, .firstFrameOnly = true},
    {.cls = "Symbol98_1029", .what = "the chained floor safe", .wobble = &kJiggle, .firstFrameOnly = true},
    {.cls = "s_338",
     .what = "the locked drawer by the hall's note",
     .wobble = &kBump,
     .firstFrameOnly = true},
    {.cls = "Symbol127_1049", .what = "the wedged toolbox", .wobble = &kRattle, .firstFrameOnly = true},
    {.cls = "Symbol64_329",
     .what = "the hall's stuck small drawers",
     .wobble = &kBump,
     .firstFrameOnly = true},
    {.cls = "Symbol79_803",
     .what = "the library's glass cabinet door",
     .wobble = &kJiggle,
     .firstFrameOnly = true},
    {.cls = "Symbol236_1002",
     .what = "the chapel's box without a fuse",
     .wobble = &kRattle,
     .firstFrameOnly = true},
    {.cls = "Symbol62_122",
     .what = "the empty frame on the wall shelf",
     .wobble = &kJiggle,
     .firstFrameOnly = true},
    {.cls = "Symbol221_348", .what = "the hall's flute case", .wobble = &kRattle, .firstFrameOnly = true},
    {.cls = "Symbol63_358", .what = "the hall's iron safe", .wobble = &kJiggle, .firstFrameOnly = true},
    {.cls = "DoorHotspot", .what = "a door that does not open", .wobble = &kJiggle},
    {.cls = "UnnamedHolder_fish", .what = "the library's fish tank", .wobble = &kBump},
    {.cls = "Symbol1copy17_895", .what = "the gallery's case of six hollows", .wobble = &kJiggle},
};

// A board's view on its closed look while it is not in its board's list yet: it bumps.
inline constexpr const Wobble* kClosedViewWobble = &kBump;

}  // namespace er
