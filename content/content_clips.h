#pragma once
// Registration of the content families with the stage.
#include "runtime/stage.h"

namespace er {

void registerBoards(Stage& stage);
void registerZoomViews(Stage& stage);
void registerF2Way(Stage& stage);
void registerPickups(Stage& stage);
void registerCloseupFamilies(Stage& stage);  // closeup_families.h
void registerUseSpots(Stage& stage);
void registerItemSockets(Stage& stage);
void registerSocketView(Stage& stage);
void registerMultiSpotViews(Stage& stage);
void registerMultiSpotChains(Stage& stage);

// Every content family.
void registerContent(Stage& stage);

}  // namespace er
