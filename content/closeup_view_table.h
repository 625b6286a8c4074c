#pragma once
// The close-up views: closed look (frame 1), open close-up with its back control (frame 2), after-look
// (frame 3 or the last frame). One behaviour (closeup_view.cpp) reads the table.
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

inline const CloseupViewRow kCloseupViews[] = {
    {.cls = "Symbol11_325", .closedTest = used(36), .afterItem = 53},
    {.cls = "Symbol10_197", .closedTest = used(5)},
    {.cls = "Symbol15_228", .closedTest = used(11), .afterItem = 57},
    {.cls = "Symbol23_729", .closedTest = used(43)},
    {.cls = "Symbol41_1025", .closedTest = used(42), .afterItem = 43},
    {.cls = "Symbol43_1046", .closedTest = used(28), .afterItem = 41},
    {.cls = "Symbol45_912", .closedTest = used(20), .afterItem = 32},
    {.cls = "Symbol1_1060", .closedTest = solved(1), .afterItem = 1},
    {.cls = "Symbol37_932", .closedTest = solved(4), .afterItem = 34},
    {.cls = "Symbol49_259", .closedTest = solved(7), .afterItem = 54},
    {.cls = "Symbol8_158", .closedTest = solved(8)},
    {.cls = "Symbol70_1059", .closedTest = solved(6), .doneFrame = 3},
    {.cls = "Symbol12_208", .closedChild = "d2", .childFlag = used(62), .childShownWhenDone = true},
    {.cls = "Symbol47_273", .closedChild = "pt2", .childFlag = taken(4)},
    {.cls = "Symbol130_1101"},
    // Makes no test on its frame 1: its frame 3 (item 1) is never shown.
    {.cls = "Symbol1copy2_80", .afterItem = 1},
    {.cls = "Symbol24_740", .clue = 2},
    {.cls = "Symbol33_843", .clue = 3},
    {.cls = "Symbol40_996", .clue = 4},
    {.cls = "Symbol46_254", .clue = 8},
    {.cls = "Symbol13_224", .clue = 14},
    {.cls = "Symbol30_786", .clue = 16},
    // Frame 3 is reached only from inside the open view (the item-52 spot); its last frame is the open
    // look after both uses, so the spots in it stay on screen.
    {.cls = "Symbol6_347", .afterTest = used(24), .openFrames = {2, 3, 4}},
    {.cls = "Symbol7_119", .closedTest = used(48), .openTest = used(48), .openFrames = {2, 3}},
    // The exit view: once item 61 is used, its last frame ends the game.
    {.cls = "Symbol9_182",
     .closedTest = used(61),
     .closedChild = "d1",
     .childFlag = used(39),
     .finale = true},
};

}  // namespace er
