#pragma once
// Registration of the inventory's clip classes: the scroller of the strip, the close-up overlay's views
// and close button, the overlay's veils, and the self-hiding parts of item 45's icon.
#include "runtime/stage.h"

namespace er {

class Context;
class Inventory;

// Each behaviour is handed the parts it uses when it is built.
void registerScroller(Stage& stage, Context& ctx, Inventory& inv);
void registerCloseupViews(Stage& stage, Context& ctx, Inventory& inv);
void registerCloseupOverlay(Stage& stage, Context& ctx);
void registerIconParts(Stage& stage, Context& ctx);

inline void registerInventory(Stage& stage, Context& ctx, Inventory& inv) {
  registerScroller(stage, ctx, inv);
  registerCloseupViews(stage, ctx, inv);
  registerCloseupOverlay(stage, ctx);
  registerIconParts(stage, ctx);
}

}  // namespace er
