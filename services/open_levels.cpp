/*
 * Searches the overlay from its last child to its first, passing over hidden screens and the
 * banner, and gives an empty level when none is left.
 */
#include "services/open_levels.h"

namespace er {

OpenLevel overlayLevel(Stage& stage) {
  if (!stage.hasOverlay()) return {};
  const auto& screens = stage.overlay().children();
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    Clip& screen = **it;
    if (!screen.visible || screen.name() == "banner") continue;
    return levelOf(true, &screen, "close_btn");
  }
  return {};
}

}  // namespace er
