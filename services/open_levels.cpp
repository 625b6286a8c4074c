/*
 * Finds what the back key would close: a screen on the overlay or the walkthrough dialog.
 */
#include "services/open_levels.h"

#include "runtime/focus_ring.h"

namespace er {

OpenLevel overlayLevel(Stage& stage) {
  if (!stage.hasOverlay()) return {};
  const auto& screens = stage.overlay().children();
  // Children are walked from last to first, so the topmost screen that counts wins; hidden ones,
  // the banner and the focus ring are passed over.
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    Clip& screen = **it;
    if (!screen.visible || screen.name() == "banner" || FocusRing::isRing(screen)) continue;
    return levelOf(true, &screen, screen.child("close_btn") ? "close_btn" : "later_btn");
  }
  return {};
}

OpenLevel walkthroughOfferLevel(Stage& stage) {
  Clip* dialog = stage.root().child("watch_vid");
  return levelOf(dialog && dialog->visible, dialog, "vidNo_Btn");
}

}  // namespace er
