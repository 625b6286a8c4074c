#pragma once
// Hint buttons: each opens its own message, a frame of `panel1`. The rows are written in
// assets/tables/hint_buttons.json, which the hints' generator reads too; the build writes them out as C++
// (assets/gen/tables_cpp.py).
#include <array>

namespace er {

struct HintRow {
  const char* cls;
  const char* what;  // in the player's words
  int message;       // the frame of panel1 it opens
};

}  // namespace er

#include "tables/hint_buttons.inc"
