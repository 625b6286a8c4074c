#pragma once
// The level a puzzle opens inside its zoom view, for the back key (shell/top_level.h).
#include "shell/top_level.h"

namespace er {

// A puzzle's or a collection's close-up (its face, its socket, its pages): its own back control leads
// out to the zoom view, whose back control hides meanwhile.
OpenLevel puzzleLevel(Stage& stage);

}  // namespace er
