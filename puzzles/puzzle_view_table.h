#pragma once
// The puzzle views: opener, socket, face, success and reward of each. One behaviour (puzzle_view.cpp)
// reads the table; the faces are their own units (one per mechanism).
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

inline const std::array<PuzzleViewRow, 8> kPuzzleViews{{
    {.cls = "Symbol57_262",
     .opener = "rc",
     .socket = {{6, "s1"}, {53, "s2"}},
     .faceFrame = 3,
     .puzzle = 7,
     .successDelay = 300,
     .playFrom = 4,
     .parentBackAt = {8},
     .gateOpenAt = {7},
     .solvedFrame = 8,
     .reward = 54,
     .rewardView = 12,
     .alsoRemove = {3, &MyVarFields::MArr6, {39, 40}},
     .face = makeSwapFace},
    {.cls = "Symbol65_161",
     .opener = "rc",
     .socket = {{46, "n2"}},
     .faceFrame = 3,
     .puzzle = 8,
     .successDelay = 1000,
     .playFrom = 4,
     .parentBackAt = {4},
     .gateOpenAt = {18},
     .solvedFrame = 19,
     .face = makeSevenButtons},
    {.cls = "Symbol69_83",
     .opener = "mc1",
     .socket = {},
     .faceFrame = 2,
     .puzzle = 1,
     .successDelay = 200,
     .playFrom = 3,
     .parentBackAt = {3, 9},
     .gateOpenAt = {8},
     .solvedFrame = 9,
     .reward = 1,
     .rewardView = 4,
     .alsoRemove = {1, &MyVarFields::MArr10},
     .face = makeDialLock},
    {.cls = "Symbol71_285",
     .opener = "rc",
     .socket = {},
     .faceFrame = 2,
     .puzzle = 6,
     .successDelay = 2500,
     .playFrom = 3,
     .parentBackAt = {3},
     .gateOpenAt = {18},
     .solvedFrame = 19,
     .reward = 52,
     .rewardView = 3,
     .face = makeWatchAndRepeat,
     .resetFrame = 20},
    {.cls = "Symbol75_127",
     .opener = "rc",
     .socket = {{49, "d2"}},
     .faceFrame = 3,
     .puzzle = 5,
     .successDelay = 300,
     .playFrom = 4,
     .parentBackAt = {4},
     .gateOpenAt = {9},
     .solvedFrame = 10,
     .reward = 31,
     .rewardView = 4,
     .alsoRemove = {9, &MyVarFields::MArr2},
     .face = makeSwapFace},
    {.cls = "Symbol81_862",
     .opener = "mc1",
     .socket = {},
     .faceFrame = 2,
     .puzzle = 2,
     .successDelay = 200,
     .playFrom = 3,
     .parentBackAt = {3, 7},
     .gateOpenAt = {6},
     .solvedFrame = 7,
     .reward = 11,
     .rewardView = 3,
     .rewardGroup = {11, 60},
     .alsoRemove = {3, &MyVarFields::MArr2},
     .face = makeDialLock},
    {.cls = "Symbol91_935",
     .opener = "rc",
     .socket = {{33, "d2"}},
     .faceFrame = 3,
     .puzzle = 4,
     .successDelay = 300,
     .playFrom = 4,
     .parentBackAt = {12},
     .gateOpenAt = {11},
     .solvedFrame = 12,
     .reward = 34,
     .rewardView = 1,
     .face = makeSwapFace,
     .placedMark = "d1"},
    // The socket is the whole puzzle; its success runs with the gate open.
    {.cls = "Symbol82_850",
     .opener = "mc1",
     .socket = {{10, "s1"}, {17, "s2"}, {18, "s3"}, {19, "s4"}},
     .playFrom = 3,
     .parentBackAt = {3, 8},
     .gateOpenAt = {7},
     .solvedFrame = 8,
     .reward = 20,
     .rewardView = 4},
}};

}  // namespace er
