/*
 * Binds a PuzzleView factory to the class name of each table row; the factories hold their row by
 * reference, so the table must outlive them.
 */
#include "puzzles/puzzle_clips.h"
#include "puzzles/puzzle_view.h"

namespace er {

void registerPuzzleViews(Stage& stage, Parts p) {
  for (const PuzzleViewRow& row : kPuzzleViews)
    stage.registerBehaviour(row.cls, [&row, p](Clip& c) { return std::make_unique<PuzzleView>(c, row, p); });
}

void registerPuzzles(Stage& stage, Parts p) {
  registerPuzzleViews(stage, p);
  registerElevenLights(stage, p);
  registerSixStageTool(stage, p);
  registerCollectionViews(stage, p);
}

}  // namespace er
