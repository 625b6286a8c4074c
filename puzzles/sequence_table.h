#pragma once
// The orders of the sequence puzzles: kSevenButtonOrder (Symbol65_161: the i-th right tap is on button
// d<kSevenButtonOrder[i]>), kLightOrder with kLightClueEntry and kLightCount (Symbol435_946), kWatchOrder
// (Symbol71_285). They are written in assets/tables/sequences.json, from which the clue pictures are drawn
// too, so what a clue shows is what its puzzle accepts; the build writes them out as C++
// (assets/gen/tables_cpp.py).
#include <array>

#include "tables/sequences.inc"
