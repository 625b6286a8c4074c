#pragma once
// The collection views: what each holds (stacked pieces, ordinary pickups, parts that play once, a
// paging sub-view) and the flags whose being done retires its zoom view. One behaviour
// (collection_views.cpp) reads the rows; the generator (assets/gen/mechanisms_lib.py) draws the
// children named here.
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
  int view;                            // removed from the board two levels up once everything is done
  std::vector<RecordFlag> retireWhen;  // all 0: the view retires
  Stack stack{};
  std::vector<StackedPiece> pieces{};
  std::vector<LooseItem> items{};
  bool testsAfterRefusedTake = false;  // a press refused for a full strip still runs the retire test
  std::vector<const char*> parts{};    // played once from frame 2 on a press, wired again at every build
  int pages = 0;                       // a sub-view (opener rc, own Down_btn) whose picture mc pages
};

inline const std::array<CollectionRow, 4> kCollections{{
    // The horse inside (item 12) reports its take through splFun.
    {.cls = "Symbol78copy_812",
     .view = 4,
     .retireWhen = {{&MyVarFields::ObjArr, 12},
                    {&MyVarFields::BlackArr, 1},
                    {&MyVarFields::BlackArr, 2},
                    {&MyVarFields::BlackArr, 3}},
     .stack = {.item = 22, .pieces = &MyVarFields::BlackArr, .count = &MyVarFields::BlackCount},
     .pieces = {{"pt1", 1}, {"pt3", 2}, {"pt4", 3}}},
    {.cls = "Symbol84_757",
     .view = 2,
     .retireWhen = {{&MyVarFields::ObjArr, 28}, {&MyVarFields::WhiteArr, 1}, {&MyVarFields::WhiteArr, 2}},
     .stack = {.item = 29, .pieces = &MyVarFields::WhiteArr, .count = &MyVarFields::WhiteCount},
     .pieces = {{"pt4", 1}, {"pt2", 2}},
     .items = {{"pt1", 28}},
     .testsAfterRefusedTake = true},
    {.cls = "Symbol87_698",
     .view = 12,
     .retireWhen = {{&MyVarFields::ObjArr, 18},
                    {&MyVarFields::ObjArr, 17},
                    {&MyVarFields::ObjArr, 19},
                    {&MyVarFields::ObjArr, 37}},
     .items = {{"pt2", 18}, {"pt1", 19}, {"pt3", 17}, {"pt4", 37}},
     .parts = {"m1", "m2", "m3"}},
    // Its two pickups lie in the sub-view and report their takes through splFun; the two use spots of
    // the test run no test of their own.
    {.cls = "Symbol50_304",
     .view = 2,
     .retireWhen = {{&MyVarFields::ObjArr, 42},
                    {&MyVarFields::ObjArr, 51},
                    {&MyVarFields::HitArr, 56},
                    {&MyVarFields::HitArr, 20}},
     .pages = 4},
}};

}  // namespace er
