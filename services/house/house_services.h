#pragma once
// The house services: the advertisement, video and rating services of the desktop window and the
// browser build, drawn by the game itself over its stage. The host makes one before the session (the
// root's set-up already calls them), puts them into the platform, and attaches the session's stage once
// it exists; what was asked before waits for that.
#include <string>

#include "runtime/platform.h"
#include "services/house/house_ads.h"
#include "services/house/house_layer.h"
#include "services/house/house_rating.h"
#include "services/house/house_video.h"

namespace er {

class HouseServices {
 public:
  HouseServices(StoreProvider& stores, WebOpener& web, Network& network, const std::string& ratingPage);

  void attach(Stage& stage) { layer_.attach(stage); }
  void detach() { layer_.detach(); }

  // The host's platform with the house services in it. Without `advertising` the host's own (unsupported)
  // advertisement and video services stay: no advertisement shows, the rating prompt and links remain.
  Platform platform(const Platform& host, bool advertising);

 private:
  HouseLayer layer_;  // before the services, which hold it

 public:
  HouseAdService ads;
  HouseVideoService video;
  HouseRatingService rating;
};

}  // namespace er
