#pragma once
// The assembly of the game: the context every behaviour is handed (with the strip and the outside
// services the shell knows only by their interfaces), which families register which clip classes, and
// the root.
#include <memory>

#include "runtime/stage.h"
#include "shell/game.h"

namespace er {

class Context;
class Inventory;

// What the assembly makes before the root exists; it must outlive the stage's clips.
struct AssembledGame {
  std::unique_ptr<Context> context;
  Inventory* inventory = nullptr;  // held by the context as its strip
};

// Registers every clip class of the game on `stage`, the document class `Ads` on the root included.
// `game` must outlive the stage's clips.
AssembledGame assembleGame(Stage& stage, Game& game);

}  // namespace er
