#include "content/open_levels.h"

#include "content/hints.h"
#include "content/zoom_board.h"

namespace er {

OpenLevel messageLevel(Stage& stage) {
  Clip* card = stage.root().child("panel1");
  return levelOf(card && card->currentFrame() != kNoMessage, card, "closeBtn");
}

// The back control on top: a board's view m<k> holds it, and so does the socket view on its close-up.
OpenLevel viewLevel(Stage& stage) {
  Clip* back = topmostControl(stage, "Down_btn", [](const Clip& holder) {
    const Clip* board = holder.parent();
    return (board && board->as<ZoomBoard>()) || holder.className() == "Symbol95_1010";
  });
  return levelAt(back);
}

}  // namespace er
