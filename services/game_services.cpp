#include "services/game_services.h"

#include "services/build_settings.h"

namespace er {

GameServices::GameServices(Game& game) : game_(game) {
  Platform& p = game.platform;
  if (p.adService.supported()) p.adService.init(kBannerUnit, kInterstitialUnit);
  if (p.rating.supported()) p.rating.configure(kRatingTitle, kRatingMessage, kRatingLaunches);
  if (p.video.supported()) p.video.init(kVideoApp, kVideoZone);
}

}  // namespace er
