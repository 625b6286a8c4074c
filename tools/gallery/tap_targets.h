#pragma once
// Finds controls a finger could not use on the screen as it stands: a target too small whose neighbour
// lies within a finger's miss of it, and a picture of the stage's overlay (the banner, a card) lying over
// a control of the game.
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace er {

// A finger's touch on the stage: 54 stage px is 44 CSS px on a phone 390 px high.
constexpr double kFingerPx = 54;

struct TapTarget {
  Clip* clip = nullptr;
  Rect area;  // the visible area on the stage
};

// Every clip in button mode or listening for a press or a click, visible with all its holders, that the
// pointer reaches within its visible area (at its centre, else anywhere). Root's tree first, then the
// overlay's, in tree order.
std::vector<TapTarget> tapTargets(Stage& stage);

// One line per target narrower or lower than a finger where a finger aimed at its centre could land on
// another target: the finger's square around the centre is hit-tested point by point.
std::vector<std::string> targetFaults(Stage& stage);

// One line per picture of the overlay lying over part of a control of the game. An overlay that fills
// the whole stage is a screen of its own (the game beneath is not played) and is left alone.
std::vector<std::string> overlayFaults(Stage& stage);

}  // namespace er
