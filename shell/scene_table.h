/*
 * Tells, for a root frame, which scene it shows and where its arrows lead, from one constant
 * table. A lookup by frame also answers whether the frame is a scene at all, which is how a
 * continued game is checked before the jump. A row holds a rule for the right arrow, not its
 * state: the rule is evaluated against the progress record, so the answer changes with play while
 * the table does not.
 */
#pragma once
// The eleven scenes: root frame, label, where the arrows lead, and when the right arrow shows on entry.
#include <array>
#include <string_view>

#include "state/my_var.h"

namespace er {

enum class RightArrow { Always, AfterPuzzle8, AfterF2Socket };

struct SceneRow {
  int frame;
  std::string_view label, left, right;
  RightArrow rightShown;
};

// Left and right need not mirror each other: right from "f4" leads to "f5", but left from "f5"
// leads to "f3". The size is written out, so a row removed without lowering it leaves an entry
// with frame 0 and empty names.
inline constexpr std::array<SceneRow, 11> kScenes{{
    {.frame = 4, .label = "main", .left = "f1", .right = "f2", .rightShown = RightArrow::AfterPuzzle8},
    {.frame = 5, .label = "f1", .left = "main", .right = "f2", .rightShown = RightArrow::Always},
    {.frame = 6, .label = "f2", .left = "main", .right = "f3", .rightShown = RightArrow::AfterF2Socket},
    {.frame = 7, .label = "f3", .left = "f2", .right = "f4", .rightShown = RightArrow::Always},
    {.frame = 8, .label = "f4", .left = "f3", .right = "f5", .rightShown = RightArrow::Always},
    {.frame = 9, .label = "f5", .left = "f3", .right = "f6", .rightShown = RightArrow::Always},
    {.frame = 10, .label = "f6", .left = "f2", .right = "f7", .rightShown = RightArrow::Always},
    {.frame = 11, .label = "f7", .left = "f2", .right = "f6", .rightShown = RightArrow::Always},
    {.frame = 12, .label = "f8", .left = "main", .right = "f6", .rightShown = RightArrow::Always},
    {.frame = 13, .label = "f9", .left = "main", .right = "f6", .rightShown = RightArrow::Always},
    {.frame = 14, .label = "f10", .left = "f1", .right = "f6", .rightShown = RightArrow::Always},
}};

// Frames 4 to 14 give a row; 3 or 15 gives null, so callers must test the result.
inline const SceneRow* sceneAt(int frame) {
  for (auto& s : kScenes)
    if (s.frame == frame) return &s;
  return nullptr;
}

// The four items used on the socket of "f2" (7, 30, 31, 8): all done opens the way on.
inline bool f2SocketDone(const MyVar& my) {
  return isDone(my.HitArr, 7) && isDone(my.HitArr, 30) && isDone(my.HitArr, 31) && isDone(my.HitArr, 8);
}

inline bool rightArrowShown(RightArrow rule, const MyVar& my) {
  switch (rule) {
    case RightArrow::Always:
      return true;
    case RightArrow::AfterPuzzle8:
      return at(my.PuzzleArr, 8) == Value("Done");
    case RightArrow::AfterF2Socket:
      return f2SocketDone(my);
  }
  return true;
}

}  // namespace er
