#pragma once
// The swap and path puzzles: the pictures the pieces start with, whom each piece may trade with, and
// the pictures that solve it. The rows are written in assets/tables/swaps.json, from which the clue
// pictures are drawn too, so what a clue shows is what its puzzle accepts; the build writes them out as
// C++ (assets/gen/tables_cpp.py).
#include <array>
#include <utility>
#include <vector>

namespace er {

enum class Trade {
  Slide,  // both pieces slide to each other's place (0.4 s)
  Pause,  // nothing moves; the trade ends 300 ms after the second tap
};

struct SwapRow {
  const char* cls;
  const char* what;                       // in the player's words
  std::vector<int> frmArr;                // picture of piece k at the start (index 0 unused)
  std::vector<std::vector<int>> nextArr;  // the pieces piece k may trade with (index 0 unused)
  std::vector<std::pair<int, int>> goal;  // (piece, picture) that must all hold
  int clueEntry = 0;                      // openArr entry that must be 0; 0 = none
  Trade trade = Trade::Slide;
  bool token = false;  // the first piece must show 1 (the token), the second 2
};

}  // namespace er

#include "tables/swaps.inc"
