#pragma once
// Outside services a host does not have (the desktop and the browser have no advertising, video or rating
// service): each says it is unsupported and every call does nothing; the game offers what works without.
#include "runtime/services.h"

namespace er {

class UnsupportedAdService : public AdService {
 public:
  bool supported() const override { return false; }
  void init(const std::string&, const std::string&) override {}
  void showBanner() override {}
  void destroyBanner() override {}
  void loadInterstitial() override {}
  bool interstitialReady() const override { return false; }
  void showInterstitial() override {}
};

class UnsupportedVideoAdService : public VideoAdService {
 public:
  bool supported() const override { return false; }
  void init(const std::string&, const std::string&) override {}
  void request() override {}
  bool ready() const override { return false; }
  void show() override {}
  // No event ever comes, so the handler is not kept.
  void onEvent(std::function<void(VideoEvent)>) override {}
};

class UnsupportedRatingService : public RatingService {
 public:
  bool supported() const override { return false; }
  void configure(const std::string&, const std::string&, int) override {}
  void openRatingPage() override {}
  void appLaunched() override {}
};

}  // namespace er
