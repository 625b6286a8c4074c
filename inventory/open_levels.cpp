/*
 * Counts the close-up as open while `panel` exists off frame 1.
 */
#include "inventory/open_levels.h"

namespace er {

OpenLevel closeupLevel(Stage& stage) {
  Clip* overlay = stage.root().child("panel");
  return levelOf(overlay && overlay->currentFrame() != 1, overlay, "close");
}

}  // namespace er
