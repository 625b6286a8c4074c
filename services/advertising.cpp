// Banner and interstitial calls of the root. Every call is skipped when the service is not supported.
#include "shell/ads.h"

namespace er {

void Ads::preloadInterstitialAd() {
  AdService& ads = game_.platform.ads;
  if (ads.supported()) ads.loadInterstitial();
}

void Ads::showPendingInterstitial() {
  AdService& ads = game_.platform.ads;
  if (ads.supported() && ads.interstitialReady() && !my().gamedeactive) ads.showInterstitial();
}

void Ads::showSmartBanner() {
  AdService& ads = game_.platform.ads;
  if (ads.supported()) ads.showBanner();
}

void Ads::destroyAd() {
  AdService& ads = game_.platform.ads;
  if (ads.supported()) ads.destroyBanner();
}

}  // namespace er
