#pragma once
// Outside services: advertisements, the video advertisement, the rating prompt and web addresses. Every
// call returns at once; results arrive later through the subscribed handler, on the game thread, between
// frames. One handler per service: a later one replaces the earlier, an empty one unsubscribes.
#include <array>
#include <functional>
#include <string>

namespace er {

enum class AdEventKind { FailedToReceive, Received, Presented, Dismissed, LeftApplication };

struct AdEvent {
  AdEventKind kind;
  bool interstitial = false;  // which advertisement the event concerns; the banner when false
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool supported() const = 0;
  virtual void init(const std::string& bannerUnit) = 0;
  // A banner the full width of the screen, its height the service's, centred at the bottom.
  virtual void showSmartBanner() = 0;
  // A standard-size banner centred at the bottom.
  virtual void showBannerBottomCenter() = 0;
  virtual void destroyBanner() = 0;
  // Loads an interstitial without showing it when ready. False when refused (one still in flight).
  virtual bool loadInterstitial(const std::string& interstitialUnit) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual void onEvent(std::function<void(const AdEvent&)> handler) = 0;
};

enum class VideoEventKind { Filled, NotFilled, Opened, Closed, Clicked, Expiring, LeftApplication };

// An event carries an advertisement (with its zone) or only a zone; "" for none.
struct VideoEvent {
  VideoEventKind kind;
  std::string ad;
  std::string adZone;  // the zone of `ad`
  std::string zone;    // the zone of an event without advertisement
};

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  virtual bool supported() const = 0;
  virtual void configure(const std::string& appId, const std::string& zone) = 0;
  virtual void request(const std::string& zone) = 0;
  // Plays an advertisement an earlier Filled event handed over.
  virtual void show(const std::string& ad) = 0;
  virtual void onEvent(std::function<void(const VideoEvent&)> handler) = 0;
};

// What the prompt shows, exactly as written, and the service's three prompt conditions.
struct RatingPrompt {
  std::string appId;
  std::string title;
  std::string message;
  std::string rateButton;
  std::string laterButton;
  std::string neverButton;
  std::array<int, 3> conditions{};
};

enum class RatingEventKind { RateChosen, LaterChosen, NeverChosen, NetworkUnavailable, PromptDisplayed };

class RatingService {
 public:
  virtual ~RatingService() = default;
  virtual bool supported() const = 0;
  virtual void configure(const RatingPrompt& prompt) = 0;
  // The store's rating page for the app, now, without the prompt.
  virtual void showRatingsPageNow() = 0;
  // One launch of the app; the service decides from its own counters whether to prompt.
  virtual void appLaunched() = 0;
  virtual void onEvent(std::function<void(RatingEventKind)> handler) = 0;
};

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // Opens the address outside the app, in a new browser window; false when refused.
  virtual bool open(const std::string& address) = 0;
};

// Diagnostic trace lines; they carry no behaviour.
class Trace {
 public:
  virtual ~Trace() = default;
  virtual void line(const std::string& text) = 0;
};

}  // namespace er
