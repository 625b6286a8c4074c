#include "runtime/backends/memory/memory_services.h"

namespace er {

void MemoryAdService::init(const std::string& bannerUnit, const std::string& interstitialUnit) {
  log_.add("ads.init " + bannerUnit + " " + interstitialUnit);
}

void MemoryAdService::showBanner() {
  log_.add("ads.showBanner");
  bannerShowing_ = true;
}

void MemoryAdService::destroyBanner() {
  log_.add("ads.destroyBanner");
  bannerShowing_ = false;
}

void MemoryAdService::loadInterstitial() {
  log_.add("ads.loadInterstitial");
  if (interstitialLoads_) interstitialReady_ = true;
}

void MemoryAdService::showInterstitial() {
  log_.add("ads.showInterstitial");
  interstitialReady_ = false;
}

void MemoryVideoAdService::init(const std::string& appId, const std::string& zoneId) {
  log_.add("video.init " + appId + " " + zoneId);
}

void MemoryVideoAdService::request() {
  log_.add("video.request");
  if (answers_) pending_.push_back(fills_ ? VideoEvent::Fill : VideoEvent::NoFill);
}

void MemoryVideoAdService::show() {
  log_.add("video.show");
  if (answers_ && ready_) {
    pending_.push_back(VideoEvent::Show);
    pending_.push_back(VideoEvent::Close);
  }
}

void MemoryVideoAdService::deliver(VideoEvent e) {
  if (e == VideoEvent::Fill) ready_ = true;
  if (e == VideoEvent::NoFill || e == VideoEvent::Show) ready_ = false;
  if (std::function<void(VideoEvent)> handler = handler_) handler(e);
}

int MemoryVideoAdService::deliverPending() {
  size_t due = pending_.size();
  for (size_t i = 0; i < due; ++i) {
    VideoEvent e = pending_.front();
    pending_.pop_front();
    deliver(e);
  }
  return static_cast<int>(due);
}

void MemoryRatingService::configure(const std::string& title, const std::string& message,
                                    int launchesUntilPrompt) {
  log_.add("rating.configure " + title + "|" + message + "|" + std::to_string(launchesUntilPrompt));
}

bool MemoryWebOpener::open(const std::string& address) {
  log_.add("web.open " + address);
  addresses_.push_back(address);
  return accepts_;
}

}  // namespace er
