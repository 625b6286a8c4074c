#pragma once
// The assembly of the game: which families register which clip classes, and the root with its parts.
#include "runtime/stage.h"
#include "shell/game.h"

namespace er {

// Registers every clip class of the game on `stage`, the document class `Ads` on the root included.
// `game` must outlive the stage's clips.
void assembleGame(Stage& stage, Game& game);

}  // namespace er
