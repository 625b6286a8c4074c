#pragma once
// The single-item use spots: the item each takes, how its use finishes, what it releases and what that
// take does afterwards, and the few effects some of them have on their board. One behaviour
// (use_spots.cpp) reads the table.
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

inline constexpr std::array<UseSpotRow, 20> kUseSpots{{
    {.cls = "Symbol60_201", .item = 5, .lastFrame = 20, .gateFrame = 19, .released = 6, .spliceView = 3},
    {.cls = "Symbol54_237",
     .item = 2,
     .lastFrame = 11,
     .gateFrame = 10,
     .released = 10,
     .spliceView = 14,
     .group = {9, 10}},
    {.cls = "Symbol58_277", .item = 41, .lastFrame = 24, .gateFrame = 23, .released = 4, .spliceView = 11},
    {.cls = "Symbol76_231", .item = 11, .lastFrame = 10, .gateFrame = 9, .released = 57, .spliceView = 19},
    {.cls = "Symbol385_1069", .item = 11, .lastFrame = 68, .gateFrame = 67, .released = 57, .message = 33},
    {.cls = "Symbol85copy2_765",
     .item = 13,
     .lastFrame = 45,
     .gateFrame = 44,
     .released = 25,
     .spliceView = 10,
     .group = {23, 25, 27},
     .message = 16},
    {.cls = "Symbol85copy_770",
     .item = 26,
     .lastFrame = 30,
     .gateFrame = 29,
     .released = 27,
     .spliceView = 10,
     .levels = 3,
     .group = {23, 25, 27},
     .message = 15},
    {.cls = "Symbol86_780", .item = 12, .lastFrame = 11, .gateFrame = 10, .released = 13, .spliceView = 11},
    {.cls = "Symbol89_920", .item = 20, .lastFrame = 38, .gateFrame = 37, .released = 32, .spliceView = 1},
    {.cls = "Symbol94_987", .item = 27, .lastFrame = 30, .gateFrame = 29, .released = 35, .spliceView = 2},
    {.cls = "Symbol98_1029", .item = 42, .lastFrame = 30, .gateFrame = 29, .released = 43, .spliceView = 2},
    {.cls = "s_338", .item = 9, .lastFrame = 24, .gateFrame = 23, .released = 47, .spliceView = 17},
    {.cls = "Symbol127_1049", .item = 28, .lastFrame = 15, .gateFrame = 14, .released = 41, .spliceView = 1},
    {.cls = "Symbol64_329",
     .item = 36,
     .lastFrame = 27,
     .gateFrame = 26,
     .finish = Finish::OpenThenPlay,
     .released = 53,
     .spliceView = 21},
    {.cls = "Symbol79_803",
     .item = 23,
     .lastFrame = 2,
     .finish = Finish::OpenAndJump,
     .released = 24,
     .spliceView = 5},
    {.cls = "Symbol236_1002", .item = 47, .lastFrame = 44, .gateFrame = 44},
    {.cls = "Symbol62_122", .item = 48, .lastFrame = 27, .gateFrame = 26, .holderTo3At = 26},
    // Never opens the gate itself: the opening animation of the view that its frame 86 opens does.
    {.cls = "Symbol221_348",
     .item = 52,
     .lastFrame = 87,
     .effect = UseEffect::RemembersView9,
     .holderTo3At = 87,
     .funrAt = 86,
     .gateClosedAt = 2},
    {.cls = "Symbol63_358",
     .item = 24,
     .lastFrame = 52,
     .gateFrame = 51,
     .effect = UseEffect::AddsFiveViews,
     .waitFrame = 28,
     .playFrom = 29,
     .opening = 11,
     .openingGateFrame = 27},
    {.cls = "Symbol3_95",
     .item = 55,
     .lastFrame = 3,
     .finish = Finish::OpenAndJump,
     .effect = UseEffect::AddsView2,
     .needsDone = 24,
     .isView = true},
}};

}  // namespace er
