#pragma once
// Recording fakes of the outside services. Each call leaves one line in the shared ServiceLog:
//   ads.init BANNER INTERSTITIAL · ads.showBanner · ads.destroyBanner · ads.loadInterstitial ·
//   ads.showInterstitial · video.init APP ZONE · video.request · video.show ·
//   rating.configure TITLE|MESSAGE|LAUNCHES · rating.openRatingPage · rating.appLaunched · web.open ADDRESS
// Queries (supported, ready) are not calls and leave nothing. Every service is supported by default.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runtime/backends/memory/service_log.h"
#include "runtime/services.h"

namespace er {

class MemoryAdService : public AdService {
 public:
  explicit MemoryAdService(ServiceLog& log) : log_(log) {}

  bool supported() const override { return supported_; }
  void init(const std::string& bannerUnit, const std::string& interstitialUnit) override;
  void showBanner() override;
  void destroyBanner() override;
  // Makes an interstitial ready unless setInterstitialLoads(false).
  void loadInterstitial() override;
  bool interstitialReady() const override { return interstitialReady_; }
  // Uses the ready interstitial up.
  void showInterstitial() override;

  void setSupported(bool on) { supported_ = on; }
  void setInterstitialLoads(bool on) { interstitialLoads_ = on; }
  void setInterstitialReady(bool on) { interstitialReady_ = on; }
  bool bannerShowing() const { return bannerShowing_; }

 private:
  ServiceLog& log_;
  bool supported_ = true;
  bool interstitialLoads_ = true;
  bool interstitialReady_ = false;
  bool bannerShowing_ = false;
};

class MemoryVideoAdService : public VideoAdService {
 public:
  explicit MemoryVideoAdService(ServiceLog& log) : log_(log) {}

  bool supported() const override { return supported_; }
  void init(const std::string& appId, const std::string& zoneId) override;
  // Answers only when setAnswers is on (the default): queues Fill, or NoFill after setFills(false).
  void request() override;
  bool ready() const override { return ready_; }
  // With answers on and an ad ready, queues Show then Close.
  void show() override;
  void onEvent(std::function<void(VideoEvent)> handler) override { handler_ = std::move(handler); }

  void setSupported(bool on) { supported_ = on; }
  void setAnswers(bool on) { answers_ = on; }
  void setFills(bool on) { fills_ = on; }
  // Runs the handler with `e` now. Fill makes an ad ready; NoFill and Show leave none ready.
  void deliver(VideoEvent e);
  // Delivers the answers queued so far, in order, as a real service would some time after the call;
  // answers queued by the handlers meanwhile wait for the next call. Returns how many were delivered.
  int deliverPending();
  bool hasPending() const { return !pending_.empty(); }

 private:
  ServiceLog& log_;
  std::function<void(VideoEvent)> handler_;
  std::deque<VideoEvent> pending_;
  bool supported_ = true;
  bool answers_ = true;
  bool fills_ = true;
  bool ready_ = false;
};

class MemoryRatingService : public RatingService {
 public:
  explicit MemoryRatingService(ServiceLog& log) : log_(log) {}

  bool supported() const override { return supported_; }
  void configure(const std::string& title, const std::string& message, int launchesUntilPrompt) override;
  void openRatingPage() override { log_.add("rating.openRatingPage"); }
  void appLaunched() override { log_.add("rating.appLaunched"); }

  void setSupported(bool on) { supported_ = on; }

 private:
  ServiceLog& log_;
  bool supported_ = true;
};

class MemoryWebOpener : public WebOpener {
 public:
  explicit MemoryWebOpener(ServiceLog& log) : log_(log) {}

  // Records the address, refused or not; returns whether it was accepted.
  bool open(const std::string& address) override;

  void setAccepts(bool on) { accepts_ = on; }
  const std::vector<std::string>& addresses() const { return addresses_; }
  // "" when nothing was opened since construction or clearAddresses().
  std::string lastAddress() const { return addresses_.empty() ? std::string() : addresses_.back(); }
  void clearAddresses() { addresses_.clear(); }

 private:
  ServiceLog& log_;
  std::vector<std::string> addresses_;
  bool accepts_ = true;
};

}  // namespace er
