#pragma once
// The nine zoom boards: scene, membership list, number of views and the children beside the views.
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

inline constexpr std::array<BoardRow, 9> kBoards{{
    {.cls = "Symbol2_79",
     .what = "the places of the entrance hall",
     .scene = "main",
     .list = &MyVarFields::MArr1,
     .views = 21,
     .hasFunr = true},
    {.cls = "Symbol18_693",
     .what = "the places of the library",
     .scene = "f1",
     .list = &MyVarFields::MArr2,
     .views = 12,
     .hidesFishAtSetup = true},
    {.cls = "Symbol38_885",
     .what = "the places of the gallery",
     .scene = "f2",
     .list = &MyVarFields::MArr3,
     .views = 1,
     .hasStones = true},
    {.cls = "Symbol121_1024",
     .what = "the places of the workshop",
     .scene = "f3",
     .list = &MyVarFields::MArr8,
     .views = 3},
    {.cls = "Symbol53_931",
     .what = "the places of the observatory",
     .scene = "f4",
     .list = &MyVarFields::MArr5,
     .views = 1},
    {.cls = "Symbol26_977",
     .what = "the places of the chapel",
     .scene = "f5",
     .list = &MyVarFields::MArr6,
     .views = 3},
    {.cls = "Symbol110_1055",
     .what = "the places of the study",
     .scene = "f8",
     .list = &MyVarFields::MArr9,
     .views = 4},
    {.cls = "Symbol48_911",
     .what = "the places of the vault",
     .scene = "f9",
     .list = &MyVarFields::MArr4,
     .views = 1},
    {.cls = "Symbol234_1100",
     .what = "the places of the attic",
     .scene = "f10",
     .list = &MyVarFields::MArr10,
     .views = 4},
}};

}  // namespace er
