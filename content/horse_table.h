#pragma once
// The horses. One behaviour (horses.cpp) reads the table; its rows are written in assets/tables/horses.json,
// which the world's generator reads too, and the build writes them out as C++ (assets/gen/tables_cpp.py).
#include <cstdint>

namespace er {

struct HorseRow {
  const char* cls;
  const char* what;  // in the player's words
  int gives = 0;     // the item handed over at the first click (its picture `pt2`); 0: none
  int64_t reactMs = 400;
};

}  // namespace er

#include "tables/horses.inc"
