#pragma once
// The level the inventory opens over the game, for the back key (shell/top_level.h).
#include "shell/top_level.h"

namespace er {

// The close-up overlay while it shows an item; its close button closes it without change.
OpenLevel closeupLevel(Stage& stage);

}  // namespace er
