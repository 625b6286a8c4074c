#pragma once
// The spots that take one item and give two; the view leaves its board once both (and a neighbour's) are
// taken. One behaviour (multi_spot_views.cpp) reads the table; its rows are written in
// assets/tables/two_gifts.json, which the picture generators read too, and the build writes them out as
// C++ (assets/gen/tables_cpp.py).
#include <array>

namespace er {

struct TwoGiftRow {
  const char* cls;
  const char* what;  // in the player's words
  int item, lastFrame;
  int pt2Item, pt1Item;
  std::array<int, 3> group;
  int view;
};

}  // namespace er

#include "tables/two_gifts.inc"
