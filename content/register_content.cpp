/*
 * Binds each board row's class name to a ZoomBoard factory and runs the other content families'
 * registrations on the same stage.
 */
#include "content/closeup_families.h"
#include "content/content_clips.h"
#include "content/zoom_board.h"

namespace er {

void registerBoards(Stage& stage) {
  // Each factory keeps a reference to its row, so kBoards must outlive them.
  for (const BoardRow& row : kBoards)
    stage.registerBehaviour(row.cls, [&row](Clip& c) { return std::make_unique<ZoomBoard>(c, row); });
}

void registerContent(Stage& stage) {
  registerBoards(stage);
  registerZoomViews(stage);
  registerF2Way(stage);
  registerPickups(stage);
  registerCloseupFamilies(stage);
  registerUseSpots(stage);
  registerItemSockets(stage);
  registerSocketView(stage);
  registerMultiSpotViews(stage);
  registerMultiSpotChains(stage);
}

}  // namespace er
