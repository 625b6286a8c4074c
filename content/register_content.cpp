#include "content/content_clips.h"
#include "content/zoom_board.h"
#include "puzzles/puzzle_clips.h"

namespace er {

void registerBoards(Stage& stage) {
  for (const BoardRow& row : kBoards)
    stage.registerBehaviour(row.cls, [&row](Clip& c) { return std::make_unique<ZoomBoard>(c, row); });
}

void registerContent(Stage& stage) {
  registerBoards(stage);
  registerZoomViews(stage);
  registerF2Way(stage);
  registerPickups(stage);
  registerPuzzles(stage);
}

}  // namespace er
