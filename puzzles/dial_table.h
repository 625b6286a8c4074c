#pragma once
// The dial locks: the symbol (frame) each dial must show and the clue that must have been seen. The
// clue pictures are drawn from these rows (assets/gen/puzzles_lib.py reads this file).
#include <array>
#include <vector>

namespace er {

struct DialRow {
  const char* cls;
  std::vector<int> crctArr;  // crctArr[k]: the frame dial d<k> must show (index 0 unused)
  int clueEntry;             // openArr entry that must be 0
  int symbols;               // frames of each dial
  bool hasHint = false;      // a hint button `hint`, shown once the clue has been seen
};

inline const std::array<DialRow, 2> kDials{{
    {.cls = "Symbol69_83", .crctArr = {0, 9, 3, 7, 10, 8}, .clueEntry = 3, .symbols = 10},
    {.cls = "Symbol81_862", .crctArr = {0, 3, 5, 4, 2}, .clueEntry = 16, .symbols = 6, .hasHint = true},
}};

}  // namespace er
