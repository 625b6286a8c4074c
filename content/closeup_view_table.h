#pragma once
// The close-up views: closed look (frame 1), open close-up with its back control (frame 2), after-look
// (frame 3 or the last frame). One behaviour (closeup_view.cpp) reads the table; its rows are written in
// assets/tables/closeups.json ("rows"), which the picture generators read too, and the build writes them
// out as C++ (assets/gen/tables_cpp.py).
#include <vector>

#include "state/my_var.h"

namespace er {

// One flag of the state record: a HitArr/ObjArr/openArr entry that is done at 0, or a puzzle that is done
// once its PuzzleArr entry reads "Done". No list: never done.
struct FlagTest {
  List MyVarFields::*list = nullptr;
  int index = 0;
};
constexpr FlagTest used(int id) { return {&MyVarFields::HitArr, id}; }
constexpr FlagTest taken(int id) { return {&MyVarFields::ObjArr, id}; }
constexpr FlagTest solved(int puzzle) { return {&MyVarFields::PuzzleArr, puzzle}; }

bool done(const MyVar& my, FlagTest flag);

struct CloseupViewRow {
  const char* cls;
  const char* what;       // in the player's words
  FlagTest closedTest{};  // frame 1: once done, the closed look moves on to `doneFrame`
  int doneFrame = 0;      // 0: the last frame
  // Frame 1, when it stays: a picture on the closed look that follows a flag.
  const char* closedChild = nullptr;
  FlagTest childFlag{};
  bool childShownWhenDone = false;
  int clue = 0;                       // frame 2: this openArr entry is set to 0 at every opening
  FlagTest openTest{};                // frame 2: once done, the open close-up moves on to frame 3
  int afterItem = 0;                  // frame 3: `pt2` shows this item until it is taken
  FlagTest afterTest{};               // frame 3: once done, moves on to the last frame
  std::vector<int> openFrames = {2};  // the frames that carry Down_btn
  bool finale = false;                // frames 3 to the last play the closing animation of the game
};

}  // namespace er

#include "tables/closeup_views.inc"
