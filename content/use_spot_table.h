#pragma once
// The single-item use spots: the item each takes, how its use finishes, what it releases and what that
// take does afterwards, and the few effects some of them have on their board. One behaviour
// (use_spots.cpp) reads the table; its rows are written in assets/tables/use_spots.json, which the picture
// generators read too, and the build writes them out as C++ (assets/gen/tables_cpp.py).
#include <array>

namespace er {

enum class Finish {
  Play,          // play from `playFrom`; the script of `gateFrame` opens the gate
  OpenThenPlay,  // open the gate at once, then play: the animation runs with input allowed
  OpenAndJump,   // open the gate and jump to the last frame: no animation
};

enum class UseEffect {
  None,
  RemembersView9,  // before the gate closes: TopCount 9, and 9 joins MArr1
  AddsFiveViews,   // after the gate closes: view 9 leaves MArr1, then 10, 11, 12, 21 and 3 join it
  AddsView2,       // after the gate closes: 2 joins MArr1 and the board (the parent) sets its buttons up
};

struct UseSpotRow {
  const char* cls;
  const char* what;  // in the player's words
  int item;
  int lastFrame;
  int gateFrame = 0;  // its script opens the gate; 0 = the spot never opens it itself
  Finish finish = Finish::Play;
  int released = 0;            // the item of `pt2` on the last frame; 0 = none
  int spliceView = 0;          // arrSpliceFun(view) after the released take; 0 = none
  int levels = 2;              // how far up that board is: 2 = the spot lies in the view
  std::array<int, 3> group{};  // items whose takes must all be done before the splice (0 = unused)
  int message = 0;             // the panel1 frame a tap without the item shows; 0 = nothing happens
  UseEffect effect = UseEffect::None;
  int needsDone = 0;     // the HitArr entry that must be 0 before the item is taken
  int holderTo3At = 0;   // the frame whose script jumps the view holding the spot to its frame 3
  int funrAt = 0;        // the frame whose script opens view 9 of the board two levels up
  int gateClosedAt = 0;  // the frame whose script closes the gate once more
  int waitFrame = 1;     // the frame that waits for the item
  int playFrom = 2;      // the first frame of the use's animation
  int opening = 0;       // openArr entry of the opening animation on frames 2..waitFrame-1, shown once a game
  int openingGateFrame = 0;
  bool isView = false;  // the spot is a zoom view itself: frame 2 is its open close-up
};

}  // namespace er

#include "tables/use_spots.inc"
