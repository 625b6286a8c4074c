#pragma once
// What a finger could tap now, for play without a pointer: the clips that answer a tap themselves (a press
// or click listener of their own), each with a stage point where hit testing reaches it, in reading order.
// It knows no game: the caller says which part of the tree is in play.
#include <optional>
#include <vector>

#include "runtime/stage.h"

namespace er {

struct Tappable {
  Clip* clip = nullptr;
  double x = 0, y = 0;  // where a tap reaches the clip's own listener
  Rect area;            // what of the clip shows on the stage
};

// Whether the clip has a press or click listener of its own.
bool answersTaps(const Clip& clip);

// Where a finger reaches `clip` now: a point of its visible area whose hit lands on the clip, or on
// something of it that answers no tap of its own. The area's centre (where the driver's `tap PATH` aims)
// is tried first, then a grid over the area. None when it is hidden, off the stage, covered, or the
// input switches above it are off.
std::optional<Tappable> reach(const Stage& stage, Clip& clip);

// Every clip in `scope`'s subtree (scope included) that answers taps and is reached, leaving out the
// subtree of `leaveOut`, in reading order.
std::vector<Tappable> tappablesIn(const Stage& stage, Clip& scope, const Clip* leaveOut = nullptr);

// Top to bottom in rows, left to right within a row, by the visible areas' centres: centres less than
// kRowSlack apart from a row's first share that row.
constexpr double kRowSlack = 20;
void toReadingOrder(std::vector<Tappable>& order);

// A press and a release at the point where a finger reaches the clip now, through the stage's hit testing
// as a touch; false, and nothing happens, when nothing reaches it (the input gate is closed, it is
// covered, hidden or gone).
bool tapThrough(Stage& stage, Clip& clip);

}  // namespace er
