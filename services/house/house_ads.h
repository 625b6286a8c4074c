#pragma once
// The house's banner and interstitial: the game's own look over the stage, promoting the game itself.
// A banner arrives a moment after it is asked for, or fails while no network interface is active; it
// takes no touch, so nothing of the game beneath it is lost. An interstitial loads the same way and,
// shown, fills the screen until its close control is pressed.
#include <string>

#include "runtime/event_queue.h"
#include "runtime/network.h"
#include "runtime/services.h"
#include "services/house/house_layer.h"

namespace er {

// The banner's class: the smart one fills the band at the stage's foot beside the strip, the standard
// one is narrower, its words as large.
const char* houseBannerClass(bool standard);
// Puts a banner clip of that class where the house shows it: in the band that the game keeps free of
// controls, taking no touch.
void placeHouseBanner(Clip& banner, bool standard);

class HouseAdService : public AdService {
 public:
  static constexpr int64_t kAnswerMs = 800;

  HouseAdService(HouseLayer& layer, Network& network) : layer_(layer), network_(network) {}

  bool supported() const override { return true; }
  void init(const std::string&) override {}
  void showSmartBanner() override { requestBanner(false); }
  void showBannerBottomCenter() override { requestBanner(true); }
  void destroyBanner() override;
  bool loadInterstitial(const std::string& interstitialUnit) override;
  bool interstitialReady() const override { return ready_; }
  void showInterstitial() override;
  void onEvent(std::function<void(const AdEvent&)> handler) override {
    events_.subscribe(std::move(handler));
  }

 private:
  void requestBanner(bool standard);
  void emit(AdEvent e);

  HouseLayer& layer_;
  Network& network_;
  EventQueue<AdEvent> events_;
  ClipPtr banner_;
  ClipPtr card_;
  int bannerAsked_ = 0;  // a newer request or a removal makes an older answer void
  bool inFlight_ = false;
  bool ready_ = false;
};

}  // namespace er
