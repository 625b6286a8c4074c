/*
 * Looks for the topmost Down_btn whose holder either behaves as a PuzzleView or bears a class name
 * from kCollections, and returns the level at it.
 */
#include "puzzles/open_levels.h"

#include <algorithm>

#include "puzzles/collection_table.h"
#include "puzzles/puzzle_view.h"

namespace er {

OpenLevel puzzleLevel(Stage& stage) {
  Clip* back = topmostControl(stage, "Down_btn", [](const Clip& holder) {
    if (holder.as<PuzzleView>()) return true;
    return std::any_of(kCollections.begin(), kCollections.end(),
                       [&holder](const CollectionRow& row) { return holder.className() == row.cls; });
  });
  return levelAt(back);
}

}  // namespace er
