#pragma once
// The collection views: what each holds (stacked pieces, ordinary pickups, parts that play once, a
// paging sub-view) and the flags whose being done retires its zoom view. One behaviour
// (collection_views.cpp) reads the rows; they are written in assets/tables/collections.json, from which
// the generator (assets/gen/mechanisms_lib.py) draws the children named there, and the build writes them
// out as C++ (assets/gen/tables_cpp.py).
#include <array>
#include <cstdint>
#include <vector>

#include "state/my_var.h"

namespace er {

// One entry of a flag list of the record.
struct RecordFlag {
  List MyVarFields::*list;
  int entry;
};

// A piece of a counted item: its own flag in the stack's list.
struct StackedPiece {
  const char* name;
  int entry;
};

struct Stack {
  int item = 0;  // the counted item the pieces enter the strip as; 0 = no stack
  List MyVarFields::*pieces = nullptr;
  int32_t MyVarFields::*count = nullptr;
};

struct LooseItem {
  const char* name;
  int item;  // its ObjArr entry
};

struct CollectionRow {
  const char* cls;
  const char* what;                    // in the player's words
  int view;                            // removed from the board two levels up once everything is done
  std::vector<RecordFlag> retireWhen;  // all 0: the view retires
  Stack stack{};
  std::vector<StackedPiece> pieces{};
  std::vector<LooseItem> items{};
  bool testsAfterRefusedTake = false;  // a press refused for a full strip still runs the retire test
  std::vector<const char*> parts{};    // played once from frame 2 on a press, wired again at every build
  int pages = 0;                       // a sub-view (opener rc, own Down_btn) whose picture mc pages
};

}  // namespace er

#include "tables/collections.inc"
