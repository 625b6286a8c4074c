#pragma once
// The stand-alone pickup spots: the item each offers, the child that shows it, and what its take does
// afterwards. One behaviour (pickups.cpp) reads the table.
#include <array>

namespace er {

enum class AfterTake {
  Nothing,
  Splice,      // arrSpliceFun(view) on the board `levels` up, once every item of `group` is taken
  HolderSpl,   // splFun of the clip that holds the spot
  WhitePiece,  // the counted white piece: always arrSpliceFun(view), no inventory-limit test
  Passive,     // a mirror: never pressable
};

struct PickupRow {
  const char* cls;
  int item;
  AfterTake after = AfterTake::Nothing;
  int view = 0;                // the zoom spot an after-take call removes
  int levels = 0;              // how far up the board is: 2 = the spot lies in the view, 3 = one clip deeper
  std::array<int, 3> group{};  // items that must all be taken (0 = unused); none = always
  const char* hotspot = "pt2";
  const char* handler = "pt2_fun_2";
  int piece = 0;   // the counted piece's entry in WhiteArr
  int solved = 0;  // a PuzzleArr entry that must read "Done" too (0 = none)
};

inline constexpr std::array<PickupRow, 19> kPickups{{
    {.cls = "Symbol170_130", .item = 49},
    {.cls = "Symbol369_925", .item = 5},
    {.cls = "Symbol401_343", .item = 63},
    {.cls = "Symbol404_345", .item = 62},
    // They lie in the clue view that the swap's solution retires: whichever comes last retires it.
    {.cls = "Symbol477_1021",
     .item = 39,
     .after = AfterTake::Splice,
     .view = 3,
     .levels = 2,
     .group = {39, 40},
     .solved = 7},
    {.cls = "Symbol478_1019",
     .item = 40,
     .after = AfterTake::Splice,
     .view = 3,
     .levels = 2,
     .group = {39, 40},
     .solved = 7},
    {.cls = "Symbol530_341", .item = 59},
    {.cls = "Symbol563copy_1067", .item = 30},
    {.cls = "Symbol59_100", .item = 2, .after = AfterTake::Splice, .view = 2, .levels = 2},
    {.cls = "Symbol92_981", .item = 36, .after = AfterTake::Splice, .view = 1, .levels = 2},
    {.cls = "Symbol262_241",
     .item = 9,
     .after = AfterTake::Splice,
     .view = 14,
     .levels = 3,
     .group = {9, 10}},
    {.cls = "Symbol326_768",
     .item = 23,
     .after = AfterTake::Splice,
     .view = 10,
     .levels = 3,
     .group = {23, 25, 27}},
    {.cls = "Symbol531_864",
     .item = 60,
     .after = AfterTake::Splice,
     .view = 3,
     .levels = 3,
     .group = {11, 60}},
    {.cls = "Symbol568_733",
     .item = 26,
     .after = AfterTake::Splice,
     .view = 6,
     .levels = 3,
     .group = {16, 15, 26},
     .hotspot = "pt1",
     .handler = "pt1_fun_2"},
    {.cls = "Symbol215_305", .item = 42, .after = AfterTake::HolderSpl},
    {.cls = "Symbol235_308", .item = 51, .after = AfterTake::HolderSpl},
    {.cls = "Symbol66_257",
     .item = 29,
     .after = AfterTake::WhitePiece,
     .view = 16,
     .levels = 2,
     .hotspot = "pt3",
     .handler = "pt3_fun_2",
     .piece = 3},
    {.cls = "Symbol383_1062", .item = 42, .after = AfterTake::Passive},
    {.cls = "Symbol384_1064", .item = 51, .after = AfterTake::Passive},
}};

}  // namespace er
