/*
 * Registers puzzle behaviours with the stage; each table row yields a PuzzleView factory that
 * keeps a reference to its row, valid because the table is static.
 */
#include "puzzles/puzzle_clips.h"
#include "puzzles/puzzle_view.h"

namespace er {

void registerPuzzleViews(Stage& stage) {
  for (const PuzzleViewRow& row : kPuzzleViews)
    stage.registerBehaviour(row.cls, [&row](Clip& c) { return std::make_unique<PuzzleView>(c, row); });
}

void registerPuzzles(Stage& stage) {
  registerPuzzleViews(stage);
  registerElevenLights(stage);
  registerSixStageTool(stage);
  registerCollectionViews(stage);
}

}  // namespace er
