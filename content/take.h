#pragma once
// The take of an item into the inventory strip, as every content family makes it.
#include "inventory/inventory.h"
#include "shell/ads.h"

namespace er {

// subtakeInv: the item enters the strip.
inline void takeItem(Clip& picture, int id) { adsOf(picture).inventory().subtakeInv(picture, id); }

// subtakeInv1: one more counted piece, the order unchanged.
inline void takeCountedPiece(Clip& picture, int id) { adsOf(picture).inventory().subtakeInv1(picture, id); }

}  // namespace er
