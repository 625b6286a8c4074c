#pragma once
// The close-up views and the small clips whose look follows the state record or a tap: each family has
// one behaviour and one table, registered together.
#include "inventory/parts.h"
#include "runtime/stage.h"

namespace er {

void registerCloseupViewFamily(Stage& stage, Parts p);
void registerStateLadder(Stage& stage, Parts p);
void registerMover(Stage& stage, Parts p);
void registerTapReactions(Stage& stage, Parts p);
void registerHorses(Stage& stage, Parts p);

// All of the above (closeup_view.cpp).
void registerCloseupFamilies(Stage& stage, Parts p);

}  // namespace er
