#pragma once
// Registration of the puzzles with the stage.
#include "inventory/parts.h"
#include "runtime/stage.h"

namespace er {

void registerPuzzleViews(Stage& stage, Parts p);
void registerElevenLights(Stage& stage, Parts p);
void registerSixStageTool(Stage& stage, Parts p);
void registerCollectionViews(Stage& stage, Parts p);

// Every puzzle.
void registerPuzzles(Stage& stage, Parts p);

}  // namespace er
