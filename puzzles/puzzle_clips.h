#pragma once
// Registration of the puzzles with the stage.
#include "runtime/stage.h"

namespace er {

void registerPuzzleViews(Stage& stage);
void registerElevenLights(Stage& stage);
void registerSixStageTool(Stage& stage);
void registerCollectionViews(Stage& stage);

// Every puzzle.
void registerPuzzles(Stage& stage);

}  // namespace er
