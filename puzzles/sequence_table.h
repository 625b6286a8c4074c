#pragma once
// The orders of the sequence puzzles. The clue pictures are drawn from these same rows
// (assets/gen/puzzles_lib.py reads this file), so what a clue shows is what its puzzle accepts.
#include <array>

namespace er {

// Symbol65_161: the i-th right tap is on button d<kSevenButtonOrder[i]>.
inline constexpr std::array<int, 7> kSevenButtonOrder{3, 2, 4, 7, 5, 1, 6};

// Symbol435_946: the lights to tap in order, counted only once the clue entry is 0.
inline constexpr std::array<int, 5> kLightOrder{1, 2, 3, 4, 5};
inline constexpr int kLightClueEntry = 13;  // openArr
inline constexpr int kLightCount = 11;

// Symbol71_285: the demonstration lights the pieces in this order and the player repeats it.
inline constexpr std::array<int, 8> kWatchOrder{1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace er
