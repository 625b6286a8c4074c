/*
 * Answers banner and interstitial requests with clips on the house layer, timed by its clock. A
 * request sets a timer; when it fires, the network state decides between success and failure, and
 * the result goes to the game through the event queue.
 */
#include "services/house/house_ads.h"

namespace er {

namespace {

constexpr double kStripLeft = 92;  // right of the item strip, whose page arrow lies at the bottom
constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
constexpr double kBannerHeight = 32;    // both pictures' height
constexpr double kStandardWidth = 468;  // HouseBannerStandard's width; HouseBanner fills the band

}  // namespace

const char* houseBannerClass(bool standard) { return standard ? "HouseBannerStandard" : "HouseBanner"; }

void placeHouseBanner(Clip& banner, bool standard) {
  banner.mouseEnabled = banner.mouseChildren = false;
  double band = kStageWidth - kStripLeft;
  // The band is 800 - 92 = 708 wide. The standard banner is centred in it at x = 92 + (708 - 468)
  // / 2 = 212; the smart one starts at 92. Both sit at y = 480 - 32 = 448.
  banner.x = kStripLeft + (standard ? (band - kStandardWidth) / 2 : 0);
  banner.y = kStageHeight - kBannerHeight;
}

void HouseAdService::emit(AdEvent e) {
  // Delivery waits for a timer, so the game's handler does not run inside the call that caused the
  // event.
  events_.push(e);
  layer_.later(0, [this] { events_.deliver(); });
}

void HouseAdService::requestBanner(bool standard) {
  int asked = ++bannerAsked_;
  layer_.later(kAnswerMs, [this, asked, standard] {
    // If request 1 is followed by request 2 or a removal, the counter has moved on and answer 1 is
    // dropped without an event.
    if (asked != bannerAsked_) return;
    if (!houseOnline(network_)) return emit({AdEventKind::FailedToReceive, false});
    HouseLayer::remove(banner_);
    banner_ = layer_.show(houseBannerClass(standard), "banner");
    if (!banner_) return;
    placeHouseBanner(*banner_, standard);
    emit({AdEventKind::Received, false});
  });
}

void HouseAdService::destroyBanner() {
  ++bannerAsked_;
  HouseLayer::remove(banner_);
}

bool HouseAdService::loadInterstitial(const std::string&) {
  if (inFlight_) return false;
  inFlight_ = true;
  layer_.later(kAnswerMs * 2, [this] {
    inFlight_ = false;
    ready_ = houseOnline(network_);
    emit({ready_ ? AdEventKind::Received : AdEventKind::FailedToReceive, true});
  });
  return true;
}

void HouseAdService::showInterstitial() {
  if (!ready_ || card_) return;
  card_ = layer_.show("HouseInterstitial", "interstitial");
  if (!card_) return;
  // Cleared only once the card exists, so a failed show keeps the advertisement ready.
  ready_ = false;
  emit({AdEventKind::Presented, true});
  houseButton(card_->get("close_btn"), "close", [this] {
    HouseLayer::remove(card_);
    emit({AdEventKind::Dismissed, true});
  });
}

}  // namespace er
