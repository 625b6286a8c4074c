/*
 * Puts recording wrappers in front of five of the host's services: lifecycle, network, ads, video
 * and rating. When the game registers a handler, the wrapper passes it through recorded(), and the
 * host receives a handler that works out a line, gives it to the recorder and then runs the game's
 * own. RecordingPlatform builds the wrappers and then a Platform that refers to them, while sound,
 * stores, web, trace, speech and problem reports remain the host's. The wrappers keep references
 * to the host's services and the recorder, so both must outlive them.
 */
#include "app/recorder/recording_platform.h"

#include <string>

namespace er {

namespace {

// A handler that writes the event's command, then hands it on; an empty handler stays empty.
template <class... Args, class Line>
std::function<void(Args...)> recorded(Recorder& r, std::function<void(Args...)> handler, Line line) {
  // Session's destructor unregisters by passing empty handlers. Wrapping one would give the host a
  // handler that looks set and throws std::bad_function_call when it runs.
  if (!handler) return {};
  // The closure owns the game's handler but holds the recorder by reference, so the recorder must
  // live as long as the host may call this.
  return [&r, handler = std::move(handler), line](Args... args) {
    // The line is worked out before the handler runs, so it describes the state the event found,
    // not what the game made of it.
    std::string l = line(args...);
    // An empty line means there is nothing to write; the game still gets the event.
    if (!l.empty()) r.command(l);
    handler(args...);
  };
}

class RecordingLifecycle : public Lifecycle {
 public:
  RecordingLifecycle(Lifecycle& host, Recorder& r) : host_(host), r_(r) {}
  void onActivate(std::function<void()> h) override {
    host_.onActivate(recorded(r_, std::move(h), [] { return std::string("foreground"); }));
  }
  void onDeactivate(std::function<void()> h) override {
    host_.onDeactivate(recorded(r_, std::move(h), [] { return std::string("background"); }));
  }
  void onKey(std::function<void(int)> h) override {
    host_.onKey(recorded(r_, std::move(h), [this](int key) {
      // Key code 24, for instance, becomes "# key 24 (no driver command)": a note in the
      // recording, while the game receives the key as usual.
      if (key != kBackKey) return "# key " + std::to_string(key) + " (no driver command)";
      // On the house's own screen the key reaches the game as that screen's event, written when it comes.
      return std::string(r_.hostScreenShown() ? "# back, on the house's screen" : "back");
    }));
  }
  // The launch's own invoke comes on every host by itself; only a later one is the platform's doing.
  void onInvoke(std::function<void()> h) override {
    // The first invoke sees 0 and gives an empty line, the second sees 1 and gives "service
    // invoke". The count lives in the wrapper, not in the closure, so registering another handler
    // does not start it again.
    host_.onInvoke(recorded(r_, std::move(h),
                            [this] { return invoked_++ ? std::string("service invoke") : std::string(); }));
  }
  void keepAwake(bool on) override { host_.keepAwake(on); }
  void exit() override { host_.exit(); }
  std::string architecture() const override { return host_.architecture(); }

 private:
  Lifecycle& host_;
  Recorder& r_;
  int invoked_ = 0;
};

class RecordingNetwork : public Network {
 public:
  RecordingNetwork(Network& host, Recorder& r) : host_(host), r_(r) {}
  bool supported() const override { return host_.supported(); }
  std::vector<NetworkInterface> interfaces() const override { return host_.interfaces(); }
  void onChange(std::function<void()> h) override {
    host_.onChange(recorded(r_, std::move(h), [this] {
      // The change event carries no state, so the interfaces are asked when it arrives. One active
      // interface is enough for "network on"; an empty list gives "network off".
      for (const NetworkInterface& i : host_.interfaces())
        if (i.active) return std::string("network on");
      return std::string("network off");
    }));
  }

 private:
  Network& host_;
  Recorder& r_;
};

std::string adLine(const AdEvent& e) {
  // Only arrival and failure tell a banner from an interstitial; the other three kinds have one
  // line each.
  switch (e.kind) {
    case AdEventKind::Received:
      return e.interstitial ? "service interstitial arrives" : "service banner arrives";
    case AdEventKind::FailedToReceive:
      return e.interstitial ? "service interstitial fails" : "service banner fails";
    case AdEventKind::Presented:
      return "service interstitial present";
    case AdEventKind::Dismissed:
      return "service interstitial dismiss";
    case AdEventKind::LeftApplication:
      return "service interstitial leave";
  }
  // A kind with no case above ends here, and recorded() leaves out the empty line.
  return "";
}

class RecordingAds : public AdService {
 public:
  RecordingAds(AdService& host, Recorder& r) : host_(host), r_(r) {}
  bool supported() const override { return host_.supported(); }
  void init(const std::string& unit) override { host_.init(unit); }
  void showSmartBanner() override { host_.showSmartBanner(); }
  void showBannerBottomCenter() override { host_.showBannerBottomCenter(); }
  void destroyBanner() override { host_.destroyBanner(); }
  bool loadInterstitial(const std::string& unit) override { return host_.loadInterstitial(unit); }
  bool interstitialReady() const override { return host_.interstitialReady(); }
  void showInterstitial() override { host_.showInterstitial(); }
  void onEvent(std::function<void(const AdEvent&)> h) override {
    host_.onEvent(recorded(r_, std::move(h), [](const AdEvent& e) { return adLine(e); }));
  }

 private:
  AdService& host_;
  Recorder& r_;
};

std::string videoLine(const VideoEvent& e) {
  switch (e.kind) {
    case VideoEventKind::Filled:
      return "service video fill";
    case VideoEventKind::NotFilled:
      return "service video nofill";
    case VideoEventKind::Opened:
      return "service video start";
    case VideoEventKind::Closed:
      return "service video close";
    // These kinds leave only a note in the recording, so a replay does not repeat them. They are
    // named instead of falling under a default, which lets a compiler's switch warning point out a
    // kind added later.
    case VideoEventKind::Clicked:
    case VideoEventKind::Expiring:
    case VideoEventKind::LeftApplication:
      break;
  }
  return "# a video event the doubles do not make";
}

class RecordingVideo : public VideoAdService {
 public:
  RecordingVideo(VideoAdService& host, Recorder& r) : host_(host), r_(r) {}
  bool supported() const override { return host_.supported(); }
  void configure(const std::string& app, const std::string& zone) override { host_.configure(app, zone); }
  void request(const std::string& zone) override { host_.request(zone); }
  void show(const std::string& ad) override { host_.show(ad); }
  void onEvent(std::function<void(const VideoEvent&)> h) override {
    host_.onEvent(recorded(r_, std::move(h), [](const VideoEvent& e) { return videoLine(e); }));
  }

 private:
  VideoAdService& host_;
  Recorder& r_;
};

std::string ratingLine(RatingEventKind e) {
  switch (e) {
    case RatingEventKind::PromptDisplayed:
      return "service rating shown";
    case RatingEventKind::RateChosen:
      return "service rating rate";
    case RatingEventKind::LaterChosen:
      return "service rating later";
    case RatingEventKind::NeverChosen:
      return "service rating never";
    case RatingEventKind::NetworkUnavailable:
      return "service rating offline";
  }
  return "";
}

class RecordingRating : public RatingService {
 public:
  RecordingRating(RatingService& host, Recorder& r) : host_(host), r_(r) {}
  bool supported() const override { return host_.supported(); }
  void configure(const RatingPrompt& prompt) override { host_.configure(prompt); }
  void showRatingsPageNow() override { host_.showRatingsPageNow(); }
  void appLaunched() override { host_.appLaunched(); }
  void onEvent(std::function<void(RatingEventKind)> h) override {
    host_.onEvent(recorded(r_, std::move(h), [](RatingEventKind e) { return ratingLine(e); }));
  }

 private:
  RatingService& host_;
  Recorder& r_;
};

}  // namespace

// Kept on the heap so the wrappers' addresses stay fixed: platform_ refers to them, and the key,
// invoke and network closures capture their `this`.
struct RecordingPlatform::Parts {
  RecordingLifecycle lifecycle;
  RecordingNetwork network;
  RecordingAds ads;
  RecordingVideo video;
  RecordingRating rating;
};

// parts_ is declared before platform_ in the class and so is built first; the other order would
// read a null parts_ here. Both lists are positional and must follow the member order of Parts and
// Platform.
RecordingPlatform::RecordingPlatform(const Platform& host, Recorder& r)
    : parts_(std::make_unique<Parts>(Parts{
          {host.lifecycle, r}, {host.network, r}, {host.adService, r}, {host.video, r}, {host.rating, r}})),
      platform_{host.sound,  host.stores,   parts_->network,   parts_->lifecycle,
                parts_->ads, parts_->video, parts_->rating,    host.web,
                host.trace,  host.speech,   host.problemReport} {}

// Defined here, where Parts is complete, because unique_ptr needs the whole type to delete it.
RecordingPlatform::~RecordingPlatform() = default;

}  // namespace er
