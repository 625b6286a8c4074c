#pragma once
// Registration of the shell's clip classes with the stage.
#include "runtime/stage.h"
#include "shell/game.h"

namespace er {

void registerLoader(Stage& stage);
void registerDoors(Stage& stage);
void registerGateClips(Stage& stage);
void registerBreakOverlay(Stage& stage);
void registerMenuClips(Stage& stage);
void registerNoticeClips(Stage& stage);

// Every clip class of the shell, the document class `Ads` on the root included.
void registerShell(Stage& stage, Game& game);

}  // namespace er
