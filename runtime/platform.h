#pragma once
// Everything the game needs from its host, chosen and owned by app/.
#include "runtime/lifecycle.h"
#include "runtime/network.h"
#include "runtime/problem_report.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "runtime/speech.h"
#include "runtime/store.h"

namespace er {

struct Platform {
  Sound& sound;
  StoreProvider& stores;
  Network& network;
  Lifecycle& lifecycle;
  AdService& adService;
  VideoAdService& video;
  RatingService& rating;
  WebOpener& web;
  Trace& trace;  // diagnostic lines of the game's outside services
  Speech& speech;
  // The recording of the play the menu reports a problem with; null where the host keeps none.
  ProblemReport* problemReport = nullptr;
};

}  // namespace er
