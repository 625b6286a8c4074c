#pragma once
// A tap with an item that does not fit changes nothing: no sound, no state, no gate, and the item stays
// selected. The place only shakes its picture, so the player sees that the tap landed.
#include "runtime/clip.h"

namespace er {

class Context;
class Inventory;

// Shakes `picture` when an item is selected in the strip; without a selection the tap is no attempt at a
// use and nothing moves.
void refuseItem(Context& ctx, Inventory& inv, Clip& picture);

}  // namespace er
