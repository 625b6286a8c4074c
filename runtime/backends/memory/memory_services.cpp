/*
 * Each call writes its log line first, then changes the double's state. With answers on, it goes
 * on to run the same event methods a script would use, so both ways share one set of state
 * changes. These methods only push to a queue, which deliverPending() empties later.
 */
#include "runtime/backends/memory/memory_services.h"

namespace er {

void MemoryAdService::init(const std::string& bannerUnit) { log_.add("ads.init " + bannerUnit); }

void MemoryAdService::showSmartBanner() {
  log_.add("ads.showSmartBanner");
  banner_ = "smart";
  if (answers_) bannerArrives();
}

void MemoryAdService::showBannerBottomCenter() {
  log_.add("ads.showBannerBottomCenter");
  banner_ = "standard";
  if (answers_) bannerArrives();
}

void MemoryAdService::destroyBanner() {
  log_.add("ads.destroyBanner");
  banner_.clear();
}

bool MemoryAdService::loadInterstitial(const std::string& interstitialUnit) {
  log_.add("ads.loadInterstitial " + interstitialUnit);
  // Only a load in flight refuses another; one that is already ready does not. The refused call is
  // still in the log.
  if (inFlight_) return false;
  inFlight_ = true;
  if (answers_) interstitialArrives();
  return true;
}

void MemoryAdService::showInterstitial() {
  log_.add("ads.showInterstitial");
  // With nothing ready, the log line is the only effect. Clearing the flag next means a second
  // show needs another arrival.
  if (!ready_) return;
  ready_ = false;
  if (answers_) {
    present();
    dismiss();
  }
}

void MemoryAdService::bannerArrives() { events_.push({AdEventKind::Received, false}); }

void MemoryAdService::bannerFails() { events_.push({AdEventKind::FailedToReceive, false}); }

void MemoryAdService::interstitialArrives() {
  inFlight_ = false;
  ready_ = true;
  events_.push({AdEventKind::Received, true});
}

// ready_ is left alone, so an interstitial that was ready before this load can still be shown.
void MemoryAdService::interstitialFails() {
  inFlight_ = false;
  events_.push({AdEventKind::FailedToReceive, true});
}

void MemoryAdService::present() { events_.push({AdEventKind::Presented, true}); }

void MemoryAdService::dismiss() { events_.push({AdEventKind::Dismissed, true}); }

void MemoryAdService::leaveApp() { events_.push({AdEventKind::LeftApplication, true}); }

void MemoryVideoAdService::configure(const std::string& appId, const std::string& zone) {
  log_.add("video.configure " + appId + " " + zone);
  zone_ = zone;
}

void MemoryVideoAdService::request(const std::string& zone) {
  log_.add("video.request " + zone);
  if (answers_) fill();
}

void MemoryVideoAdService::show(const std::string& ad) {
  log_.add("video.show " + ad);
  // Only the latest fill can be shown: after two fills ad_ is "video-2", so show("video-1") is
  // logged but queues nothing.
  if (answers_ && !ad.empty() && ad == ad_) {
    start();
    close();
  }
}

void MemoryVideoAdService::fill() {
  // The name is set before about() reads it, so the Filled event carries the new advertisement.
  ad_ = "video-" + std::to_string(++made_);
  events_.push(about(VideoEventKind::Filled));
}

// Built without about(), which would put the last filled advertisement's name in the event.
void MemoryVideoAdService::noFill() { events_.push(VideoEvent{VideoEventKind::NotFilled, "", "", zone_}); }

void MemoryVideoAdService::start() { events_.push(about(VideoEventKind::Opened)); }

void MemoryVideoAdService::close() { events_.push(about(VideoEventKind::Closed)); }

void MemoryRatingService::configure(const RatingPrompt& p) {
  log_.add("rating.configure " + p.appId + "|" + p.title + "|" + p.message + "|" + p.rateButton + "|" +
           p.laterButton + "|" + p.neverButton + "|" + std::to_string(p.conditions[0]) + "," +
           std::to_string(p.conditions[1]) + "," + std::to_string(p.conditions[2]));
}

void MemoryRatingService::appLaunched() {
  log_.add("rating.appLaunched");
  ++launches_;
}

bool MemoryWebOpener::open(const std::string& address) {
  log_.add("web.open " + address);
  addresses_.push_back(address);
  return accepts_;
}

}  // namespace er
