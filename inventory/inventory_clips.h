#pragma once
// Registration of the inventory's clip classes: the scroller of the strip, the close-up overlay's views
// and close button, the overlay's veils, and the self-hiding parts of item 45's icon.
#include "runtime/stage.h"

namespace er {

void registerScroller(Stage& stage);
void registerCloseupViews(Stage& stage);
void registerCloseupOverlay(Stage& stage);
void registerIconParts(Stage& stage);

inline void registerInventory(Stage& stage) {
  registerScroller(stage);
  registerCloseupViews(stage);
  registerCloseupOverlay(stage);
  registerIconParts(stage);
}

}  // namespace er
