#pragma once
// The stand-alone pickup spots: the item each offers, the child that shows it, and what its take does
// afterwards. One behaviour (pickups.cpp) reads the table; its rows are written in
// assets/tables/pickups.json, which the world's generator reads too, and the build writes them out as C++
// (assets/gen/tables_cpp.py).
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
  const char* what;  // in the player's words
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

}  // namespace er

#include "tables/pickups.inc"
