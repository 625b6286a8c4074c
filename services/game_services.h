#pragma once
// The game's outside services: advertisements (banner and interstitial), the walkthrough video offer,
// the rating page and the walkthrough button, on whatever the host supports. The root owns one and the
// shell calls it through `OutsideServices`; the assembly in app/ makes it.
#include "shell/game.h"
#include "shell/outside_services.h"

namespace er {

class GameServices : public OutsideServices {
 public:
  // Sets up every supported service with the build's identifiers, before anything is shown.
  explicit GameServices(Game& game);

  void preloadInterstitialAd() override;
  void requestWalkthroughVideo() override;
  void showPendingInterstitial() override;
  void showSmartBanner() override;
  void destroyAd() override;
  void rateFun() override;
  void walkFun() override;

 private:
  Game& game_;
};

}  // namespace er
