#pragma once
// The levels the outside services open, for the back key (shell/top_level.h).
#include "shell/top_level.h"

namespace er {

// The topmost screen of the stage's overlay (an interstitial card, a video, the rating prompt); the
// banner along the bottom is no level. Only a screen with a close control closes by the back key; the
// rating prompt's is "Ask Me Later", which leaves the next launch free to ask again.
OpenLevel overlayLevel(Stage& stage);

// The walkthrough offer's dialog; the back key is its "No thanks", which starts no video.
OpenLevel walkthroughOfferLevel(Stage& stage);

}  // namespace er
