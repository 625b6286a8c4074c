#pragma once
// The eleven scenes: root frame, label, where the arrows lead, and when the right arrow shows on entry.
// The rows are written in assets/tables/scenes.json, which the symbol library's generator reads too.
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

}  // namespace er

// The rows: assets/tables/scenes.json, written out as C++ by the build (assets/gen/tables_cpp.py).
#include "tables/scenes.inc"

namespace er {

// Frames 4 to 14 give a row; 3 or 15 gives null, so callers must test the result.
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
