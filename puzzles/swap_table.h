#pragma once
// The swap and path puzzles: the pictures the pieces start with, whom each piece may trade with, and
// the pictures that solve it. The clue pictures are drawn from these rows (assets/gen/puzzles_lib.py
// reads this file), so what a clue shows is what its puzzle accepts.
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
  std::vector<int> frmArr;                // picture of piece k at the start (index 0 unused)
  std::vector<std::vector<int>> nextArr;  // the pieces piece k may trade with (index 0 unused)
  std::vector<std::pair<int, int>> goal;  // (piece, picture) that must all hold
  int clueEntry = 0;                      // openArr entry that must be 0; 0 = none
  Trade trade = Trade::Slide;
  bool token = false;  // the first piece must show 1 (the token), the second 2
};

inline const std::array<SwapRow, 3> kSwaps{{
    {.cls = "Symbol57_262",
     .frmArr = {0, 1, 4, 3, 2, 5},
     .nextArr = {{}, {2, 4}, {1, 3, 5}, {2, 4}, {1, 3}, {2}},
     .goal = {{1, 3}, {2, 2}, {3, 1}, {4, 4}},
     .clueEntry = 4},
    {.cls = "Symbol75_127",
     .frmArr = {0, 1, 3, 2, 1, 3, 2},
     .nextArr = {{}, {2, 3}, {1, 3}, {1, 2}, {6, 5}, {4, 6}, {4, 5}},
     .goal = {{1, 2}, {5, 2}},
     .clueEntry = 2,
     .trade = Trade::Pause},
    // Sixteen cells are placed; no list names m9 or m16's way back, and m16 is never wired.
    {.cls = "Symbol91_935",
     .frmArr = {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
     .nextArr = {{},
                 {2, 3},
                 {1, 7, 5},
                 {1, 4},
                 {3, 5, 11},
                 {2, 4, 6},
                 {5},
                 {8, 2},
                 {14, 7},
                 {16},
                 {11},
                 {4, 10},
                 {15, 13},
                 {14, 12},
                 {8, 13},
                 {16}},
     .goal = {{15, 1}},
     .token = true},
}};

}  // namespace er
