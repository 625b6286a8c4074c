#pragma once
// The eleven scenes: root frame, label, where the arrows lead, and when the right arrow shows on entry.
#include <array>
#include <string_view>

#include "state/my_var.h"
#include "tables/way_on_socket.inc"

namespace er {

enum class RightArrow { Always, AfterPuzzle8, AfterF2Socket };

struct SceneRow {
  int frame;
  std::string_view label;
  std::string_view what;  // the room, in the player's words
  std::string_view left, right;
  RightArrow rightShown;
};

inline constexpr std::array<SceneRow, 11> kScenes{{
    {.frame = 4,
     .label = "main",
     .what = "the entrance hall",
     .left = "f1",
     .right = "f2",
     .rightShown = RightArrow::AfterPuzzle8},
    {.frame = 5,
     .label = "f1",
     .what = "the library",
     .left = "main",
     .right = "f2",
     .rightShown = RightArrow::Always},
    {.frame = 6,
     .label = "f2",
     .what = "the gallery",
     .left = "main",
     .right = "f3",
     .rightShown = RightArrow::AfterF2Socket},
    {.frame = 7,
     .label = "f3",
     .what = "the workshop",
     .left = "f2",
     .right = "f4",
     .rightShown = RightArrow::Always},
    {.frame = 8,
     .label = "f4",
     .what = "the observatory",
     .left = "f3",
     .right = "f5",
     .rightShown = RightArrow::Always},
    {.frame = 9,
     .label = "f5",
     .what = "the chapel",
     .left = "f3",
     .right = "f6",
     .rightShown = RightArrow::Always},
    {.frame = 10,
     .label = "f6",
     .what = "the cellar",
     .left = "f2",
     .right = "f7",
     .rightShown = RightArrow::Always},
    {.frame = 11,
     .label = "f7",
     .what = "the stable",
     .left = "f2",
     .right = "f6",
     .rightShown = RightArrow::Always},
    {.frame = 12,
     .label = "f8",
     .what = "the study",
     .left = "main",
     .right = "f6",
     .rightShown = RightArrow::Always},
    {.frame = 13,
     .label = "f9",
     .what = "the vault",
     .left = "main",
     .right = "f6",
     .rightShown = RightArrow::Always},
    {.frame = 14,
     .label = "f10",
     .what = "the attic",
     .left = "f1",
     .right = "f6",
     .rightShown = RightArrow::Always},
}};

inline const SceneRow* sceneAt(int frame) {
  for (auto& s : kScenes)
    if (s.frame == frame) return &s;
  return nullptr;
}

// The items used on the socket of "f2" (its row in assets/tables/sockets.json): all done opens the way on.
inline bool f2SocketDone(const MyVar& my) {
  for (int item : kF2SocketItems)
    if (!isDone(my.HitArr, item)) return false;
  return true;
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
