#pragma once
// The take of an item into the inventory strip, as every content family makes it.
#include "inventory/inventory.h"

namespace er {

// subtakeInv: the item enters the strip.
inline void takeItem(Inventory& inv, Clip& picture, int id) { inv.subtakeInv(picture, id); }

// subtakeInv1: one more counted piece, the order unchanged.
inline void takeCountedPiece(Inventory& inv, Clip& picture, int id) { inv.subtakeInv1(picture, id); }

}  // namespace er
