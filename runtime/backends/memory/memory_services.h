#pragma once
// Scriptable doubles of the outside services. Each call leaves one line in the shared ServiceLog:
//   ads.init BANNER · ads.showSmartBanner · ads.showBannerBottomCenter · ads.destroyBanner ·
//   ads.loadInterstitial UNIT · ads.showInterstitial · video.configure APP ZONE · video.request ZONE ·
//   video.show AD · rating.configure APPID|TITLE|MESSAGE|RATE|LATER|NEVER|C1,C2,C3 ·
//   rating.showRatingsPageNow · rating.appLaunched · web.open ADDRESS
// Queries (supported, ready) are not calls and leave nothing. Every service is supported by default.
// Events are queued, never delivered inside a call: deliverPending() hands them over as an outside
// service would, between frames. By default the doubles answer by themselves (an interstitial loads at
// once, a video request fills, a shown video opens and closes); with answers off only the test or the
// driver's script makes events.
#include <functional>
#include <string>
#include <vector>

#include "runtime/backends/memory/service_log.h"
#include "runtime/event_queue.h"
#include "runtime/services.h"

namespace er {

class MemoryAdService : public AdService {
 public:
  explicit MemoryAdService(ServiceLog& log) : log_(log) {}

  bool supported() const override { return supported_; }
  void init(const std::string& bannerUnit) override;
  void showSmartBanner() override;
  void showBannerBottomCenter() override;
  void destroyBanner() override;
  // Refused while one is in flight. Answering by itself, the double makes it ready at once.
  bool loadInterstitial(const std::string& interstitialUnit) override;
  bool interstitialReady() const override { return ready_; }
  // Uses the ready interstitial up; answering by itself, it is presented and dismissed.
  void showInterstitial() override;
  void onEvent(std::function<void(const AdEvent&)> handler) override {
    events_.subscribe(std::move(handler));
  }

  void setSupported(bool on) { supported_ = on; }
  void setAnswers(bool on) { answers_ = on; }
  // What the script makes happen; each queues its event.
  void bannerArrives();
  void bannerFails();
  void interstitialArrives();  // the one in flight (or a fresh one) is ready
  void interstitialFails();    // the one in flight failed
  void present();
  void dismiss();
  void leaveApp();
  int deliverPending() { return events_.deliver(); }
  bool hasPending() const { return !events_.empty(); }

  bool interstitialInFlight() const { return inFlight_; }
  // "", "smart" or "standard".
  const std::string& banner() const { return banner_; }

 private:
  ServiceLog& log_;
  EventQueue<AdEvent> events_;
  bool supported_ = true;
  bool answers_ = true;
  bool inFlight_ = false;
  bool ready_ = false;
  std::string banner_;
};

class MemoryVideoAdService : public VideoAdService {
 public:
  explicit MemoryVideoAdService(ServiceLog& log) : log_(log) {}

  bool supported() const override { return supported_; }
  void configure(const std::string& appId, const std::string& zone) override;
  // Answering by itself, the double fills it.
  void request(const std::string& zone) override;
  // Answering by itself, the advertisement opens and closes.
  void show(const std::string& ad) override;
  void onEvent(std::function<void(const VideoEvent&)> handler) override {
    events_.subscribe(std::move(handler));
  }

  void setSupported(bool on) { supported_ = on; }
  void setAnswers(bool on) { answers_ = on; }
  // What the script makes happen, in the configured zone; each queues its event. A fill hands over a
  // fresh advertisement ("video-1", "video-2" ...); start and close concern the last one handed over.
  void fill();
  void noFill();
  void start();
  void close();
  int deliverPending() { return events_.deliver(); }
  bool hasPending() const { return !events_.empty(); }

 private:
  VideoEvent about(VideoEventKind kind) const {
    return VideoEvent{kind, ad_, ad_.empty() ? "" : zone_, zone_};
  }

  ServiceLog& log_;
  EventQueue<VideoEvent> events_;
  std::string zone_;
  std::string ad_;
  int made_ = 0;
  bool supported_ = true;
  bool answers_ = true;
};

class MemoryRatingService : public RatingService {
 public:
  explicit MemoryRatingService(ServiceLog& log) : log_(log) {}

  bool supported() const override { return supported_; }
  void configure(const RatingPrompt& prompt) override;
  void showRatingsPageNow() override { log_.add("rating.showRatingsPageNow"); }
  void appLaunched() override;
  void onEvent(std::function<void(RatingEventKind)> handler) override {
    if (!handler) return events_.subscribe({});
    events_.subscribe([handler = std::move(handler)](const RatingEventKind& e) { handler(e); });
  }

  void setSupported(bool on) { supported_ = on; }
  // The player's choice in a shown prompt, or what the service reports; queues the event.
  void report(RatingEventKind e) { events_.push(e); }
  int deliverPending() { return events_.deliver(); }
  int launches() const { return launches_; }

 private:
  ServiceLog& log_;
  EventQueue<RatingEventKind> events_;
  int launches_ = 0;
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

// Trace lines kept in order, for the driver's log.
class MemoryTrace : public Trace {
 public:
  void line(const std::string& text) override { lines_.push_back(text); }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace er
