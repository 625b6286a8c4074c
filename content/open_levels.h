#pragma once
// The levels the content families open over a scene, for the back key (shell/top_level.h).
#include "shell/top_level.h"

namespace er {

// A message card shown by a hint or a spot; its close control empties it.
OpenLevel messageLevel(Stage& stage);
// A board's open view, or the socket view's close-up; each closes by its own back control.
OpenLevel viewLevel(Stage& stage);

}  // namespace er
