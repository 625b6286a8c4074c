/*
 * Ties clip class names to the behaviours built for them, boards directly and the other families
 * through their own register functions.
 */
#include "content/closeup_families.h"
#include "content/content_clips.h"
#include "content/zoom_board.h"

namespace er {

void registerBoards(Stage& stage, Parts p) {
  // The factory keeps a reference to its row, so `kBoards` must outlive every later clip creation.
  for (const BoardRow& row : kBoards)
    stage.registerBehaviour(
        row.cls, [&row, &ctx = p.ctx](Clip& c) { return std::make_unique<ZoomBoard>(c, row, ctx); });
}

void registerContent(Stage& stage, Parts p) {
  registerBoards(stage, p);
  registerZoomViews(stage, p);
  registerF2Way(stage, p);
  registerPickups(stage, p);
  registerCloseupFamilies(stage, p);
  registerUseSpots(stage, p);
  registerItemSockets(stage, p);
  registerSocketView(stage, p);
  registerMultiSpotViews(stage, p);
  registerMultiSpotChains(stage, p);
}

}  // namespace er
