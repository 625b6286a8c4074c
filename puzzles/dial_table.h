#pragma once
// The dial locks: the symbol (frame) each dial must show and the clue that must have been seen. The rows
// are written in assets/tables/dials.json, from which the clue pictures are drawn too; the build writes
// them out as C++ (assets/gen/tables_cpp.py).
#include <array>
#include <vector>

namespace er {

struct DialRow {
  const char* cls;
  const char* what;          // in the player's words
  std::vector<int> crctArr;  // crctArr[k]: the frame dial d<k> must show (index 0 unused)
  int clueEntry;             // openArr entry that must be 0
  int symbols;               // frames of each dial
  bool hasHint = false;      // a hint button `hint`, shown once the clue has been seen
};

}  // namespace er

#include "tables/dials.inc"
