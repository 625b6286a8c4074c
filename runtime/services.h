#pragma once
// Outside services: advertisements, the rating prompt and web addresses. Every call returns at once;
// results arrive later through the handlers, on the game thread.
#include <functional>
#include <string>

namespace er {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool supported() const = 0;
  virtual void init(const std::string& bannerUnit, const std::string& interstitialUnit) = 0;
  virtual void showBanner() = 0;
  virtual void destroyBanner() = 0;
  virtual void loadInterstitial() = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
};

enum class VideoEvent { Fill, NoFill, Show, Close };

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  virtual bool supported() const = 0;
  virtual void init(const std::string& appId, const std::string& zoneId) = 0;
  virtual void request() = 0;
  virtual bool ready() const = 0;
  virtual void show() = 0;
  virtual void onEvent(std::function<void(VideoEvent)> handler) = 0;
};

class RatingService {
 public:
  virtual ~RatingService() = default;
  virtual bool supported() const = 0;
  virtual void configure(const std::string& title, const std::string& message, int launchesUntilPrompt) = 0;
  virtual void openRatingPage() = 0;
  virtual void appLaunched() = 0;
};

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // Opens the address outside the app; false when refused.
  virtual bool open(const std::string& address) = 0;
};

}  // namespace er
