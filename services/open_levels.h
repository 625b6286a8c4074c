#pragma once
// The level the outside services show over everything, for the back key (shell/top_level.h).
#include "shell/top_level.h"

namespace er {

// The topmost screen of the stage's overlay (an interstitial card, a video, the rating prompt); the
// banner along the bottom is no level. Only a screen with a close control closes by the back key.
OpenLevel overlayLevel(Stage& stage);

}  // namespace er
