/*
 * Plays the part of an advertisement network with timers and clips of the house layer. Requests
 * are answered after a delay according to the network state, and the outcome goes through an event
 * queue to the subscribed handler. A banner request can be overtaken by a newer one, while an
 * interstitial load is refused as long as another is running.
 */
#include "services/house/house_ads.h"

namespace er {

namespace {

constexpr double kStripLeft = 92;  // right of the item strip, whose page arrow lies at the bottom
constexpr double kStageWidth = 800;
constexpr double kBannerTop = 448;

}  // namespace

// Delivery waits for a zero-delay timer, so the handler does not run inside the service call that
// raised the event and may call the service again.
void HouseAdService::emit(AdEvent e) {
  events_.push(e);
  layer_.later(0, [this] { events_.deliver(); });
}

void HouseAdService::requestBanner(bool standard) {
  // Each request takes a number and its timer acts only if that number is still the latest.
  // Requests at 0 and 300 ms get 1 and 2: the timer at 800 finds 2 and gives up, the one at 1100
  // shows the banner.
  int asked = ++bannerAsked_;
  layer_.later(kAnswerMs, [this, asked, standard] {
    if (asked != bannerAsked_) return;
    if (!houseOnline(network_)) return emit({AdEventKind::FailedToReceive, false});
    HouseLayer::remove(banner_);
    banner_ = layer_.show("HouseBanner", "banner");
    if (!banner_) return;
    banner_->mouseEnabled = banner_->mouseChildren = false;
    // The room is 800 - 92 = 708 wide. At scale 0.66 the strip takes 467.28, so x is 92 + 240.72 /
    // 2 = 212.36 and y is 480 - 21.12 = 458.88; at full scale x is 92.
    double width = kStageWidth - kStripLeft;
    // The standard size is a narrower strip, centred over the same place.
    banner_->scaleX = banner_->scaleY = standard ? 0.66 : 1.0;
    banner_->x = kStripLeft + (width - width * banner_->scaleX) / 2;
    banner_->y = standard ? 480 - 32 * banner_->scaleY : kBannerTop;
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
  // A second call while a card is up does nothing. ready_ is cleared only after the card exists,
  // so a show before the stage is attached does not lose the loaded advertisement.
  if (!ready_ || card_) return;
  card_ = layer_.show("HouseInterstitial", "interstitial");
  if (!card_) return;
  ready_ = false;
  emit({AdEventKind::Presented, true});
  houseButton(card_->get("close_btn"), "close", [this] {
    HouseLayer::remove(card_);
    emit({AdEventKind::Dismissed, true});
  });
}

}  // namespace er
