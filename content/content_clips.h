#pragma once
// Registration of the content families with the stage.
#include "inventory/parts.h"
#include "runtime/stage.h"

namespace er {

void registerBoards(Stage& stage, Parts p);
void registerZoomViews(Stage& stage, Parts p);
void registerF2Way(Stage& stage, Parts p);
void registerPickups(Stage& stage, Parts p);
void registerCloseupFamilies(Stage& stage, Parts p);  // closeup_families.h
void registerUseSpots(Stage& stage, Parts p);
void registerItemSockets(Stage& stage, Parts p);
void registerSocketView(Stage& stage, Parts p);
void registerMultiSpotViews(Stage& stage, Parts p);
void registerMultiSpotChains(Stage& stage, Parts p);

// Every content family.
void registerContent(Stage& stage, Parts p);

}  // namespace er
