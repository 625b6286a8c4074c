#pragma once
// The close-up views and the small clips whose look follows the state record or a tap: each family has
// one behaviour and one table, registered together.
#include "runtime/stage.h"

namespace er {

void registerCloseupViewFamily(Stage& stage);
void registerStateLadder(Stage& stage);
void registerMover(Stage& stage);
void registerTapReactions(Stage& stage);
void registerHorses(Stage& stage);

// All of the above (closeup_view.cpp).
void registerCloseupFamilies(Stage& stage);

}  // namespace er
