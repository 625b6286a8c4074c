#pragma once
// The outside services as the shell calls them: advertisements, the walkthrough video offer, the rating
// page and the walkthrough button. Their logic lives in services/, a floor above the shell, so the shell
// cannot name it: the assembly in app/ makes the implementation, gives it what it needs by reference,
// and hands it to the root (`Ads::holdServices`). The shell calls only this interface. Every call does
// nothing when the host lacks the service.
namespace er {

class OutsideServices {
 public:
  virtual ~OutsideServices() = default;
  // The loader starts: an interstitial and the walkthrough video are asked for ahead of need.
  virtual void preloadInterstitialAd() = 0;
  virtual void requestWalkthroughVideo() = 0;
  // Shows a loaded interstitial while the app is in front.
  virtual void showPendingInterstitial() = 0;
  virtual void showSmartBanner() = 0;
  virtual void destroyAd() = 0;
  // Press on a rate button.
  virtual void rateFun() = 0;
  // Click on the walkthrough button.
  virtual void walkFun() = 0;
};

}  // namespace er
