#pragma once
// The puzzle views: opener, socket, face, success and reward of each. One behaviour (puzzle_view.cpp)
// reads the table; the faces are their own units (one per mechanism). The rows are written in
// assets/tables/puzzle_views.json, which the picture generators read too; the build writes them out as C++
// (assets/gen/tables_cpp.py).
#include <array>
#include <memory>
#include <vector>

#include "state/my_var.h"

namespace er {

class PuzzleView;
class PuzzleFace;
using FaceMaker = std::shared_ptr<PuzzleFace> (*)(PuzzleView&);

std::shared_ptr<PuzzleFace> makeSevenButtons(PuzzleView& view);
std::shared_ptr<PuzzleFace> makeWatchAndRepeat(PuzzleView& view);
std::shared_ptr<PuzzleFace> makeSwapFace(PuzzleView& view);
std::shared_ptr<PuzzleFace> makeDialLock(PuzzleView& view);

struct SocketItem {
  int item;             // its HitArr entry goes to 0 once placed
  const char* picture;  // the child that shows it placed
};

// A number removed from a membership list at success, without going through a board.
struct ListRemoval {
  int k = 0;
  List MyVarFields::*list = nullptr;
  // Items lying in that view: while one is still there the view stays, and the take of the last
  // removes it (the pickups' table says so), or the item would be out of reach for good.
  std::array<int, 2> waitsFor{};
};

struct PuzzleViewRow {
  const char* cls;
  const char* what;                  // in the player's words
  const char* opener;                // tap target of the closed picture
  std::vector<SocketItem> socket;    // in list order; empty = no socket
  int faceFrame = 0;                 // 0: the socket alone is the puzzle
  int puzzle = 0;                    // PuzzleArr entry of the solved test; 0: every socket item placed
  int successDelay = 0;              // ms from the solution to the animation
  int playFrom = 0;                  // first frame of the success animation
  std::vector<int> parentBackAt;     // frames that show the zoom view's back button again
  std::vector<int> gateOpenAt;       // frames that open the input gate
  int solvedFrame = 0;               // rests here, with the reward
  int reward = 0;                    // item of the pickup pt2 on the solved frame; 0 = none
  int rewardView = 0;                // the view the reward's take removes from its board's list
  std::array<int, 2> rewardGroup{};  // items that must all be taken before that removal (0 = unused)
  ListRemoval alsoRemove{};          // at the solution
  FaceMaker face = nullptr;
  int resetFrame = 0;                // a frame whose script rebuilds the face
  const char* placedMark = nullptr;  // a child of the closed picture shown once every socket item is placed
};

}  // namespace er

#include "tables/puzzle_views.inc"
