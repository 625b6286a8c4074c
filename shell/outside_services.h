#pragma once
// The outside services as the shell and the clips call them: advertisements, the walkthrough video
// offer, the rating page and the outside links. Their logic lives in services/, a floor above the shell,
// so the shell cannot name it: the assembly in app/ makes the implementation, gives it what it needs by
// reference, and hands it to the context (`Context::holdServices`). The shell calls only this interface.
// Every call leaves the service alone when the host lacks it.
#include <optional>
#include <string_view>

#include "runtime/value.h"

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
  // The smart banner again, only once the game clock has been started (a connection found again).
  virtual void banner_new() = 0;
  virtual void destroyAd() = 0;
  // Press on a rate button: the store's rating page, now.
  virtual void rateFun() = 0;
  // Click on the walkthrough button, and on the two buttons of its dialog.
  virtual void walkFun() = 0;
  virtual void videocall_Fun() = 0;
  virtual void videoNo_Fun() = 0;
  // Press on the privacy link.
  virtual void privacyFun() = 0;
  // The services' root fields (`cur_app_id`, `RequestFilled` ...) by name; none for another name.
  virtual std::optional<Value> field(std::string_view name) const = 0;
};

}  // namespace er
