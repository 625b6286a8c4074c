#pragma once
// The nine zoom boards: scene, membership list, number of views and the children beside the views. The
// rows are written in assets/tables/boards.json, which the world's generator reads too; the build writes
// them out as C++ (assets/gen/tables_cpp.py).
#include <array>
#include <string_view>

#include "state/my_var.h"

namespace er {

struct BoardRow {
  const char* cls;
  const char* what;               // in the player's words
  std::string_view scene;         // the root label whose frame holds the board; its right-arrow rule applies
  List MyVarFields::*list;        // membership list
  int views;                      // N: zoom buttons d1..dN and views m1..mN
  bool hidesFishAtSetup = false;  // first set-up hides `fish` and `nc` once item 56 is used
  bool hasFunr = false;
  bool hasStones = false;  // the blocker `dor` with its ring of six
};

}  // namespace er

#include "tables/boards.inc"
