// Banner, interstitial and video requests. Every call is skipped when the service is not supported.
#include "services/game_services.h"

namespace er {

void GameServices::preloadInterstitialAd() {
  AdService& ads = game_.platform.adService;
  if (ads.supported()) ads.loadInterstitial();
}

void GameServices::requestWalkthroughVideo() {
  VideoAdService& video = game_.platform.video;
  if (video.supported()) video.request();
}

void GameServices::showPendingInterstitial() {
  AdService& ads = game_.platform.adService;
  if (ads.supported() && ads.interstitialReady() && !game_.my.gamedeactive) ads.showInterstitial();
}

void GameServices::showSmartBanner() {
  AdService& ads = game_.platform.adService;
  if (ads.supported()) ads.showBanner();
}

void GameServices::destroyAd() {
  AdService& ads = game_.platform.adService;
  if (ads.supported()) ads.destroyBanner();
}

}  // namespace er
