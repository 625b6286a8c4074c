#pragma once
// Outside services a host does not have: each says it is unsupported and every call does nothing; the
// game offers what works without. No event ever comes, so no handler is kept.
#include "runtime/services.h"

namespace er {

class UnsupportedAdService : public AdService {
 public:
  bool supported() const override { return false; }
  void init(const std::string&) override {}
  void showSmartBanner() override {}
  void showBannerBottomCenter() override {}
  void destroyBanner() override {}
  bool loadInterstitial(const std::string&) override { return false; }
  bool interstitialReady() const override { return false; }
  void showInterstitial() override {}
  void onEvent(std::function<void(const AdEvent&)>) override {}
};

class UnsupportedVideoAdService : public VideoAdService {
 public:
  bool supported() const override { return false; }
  void configure(const std::string&, const std::string&) override {}
  void request(const std::string&) override {}
  void show(const std::string&) override {}
  void onEvent(std::function<void(const VideoEvent&)>) override {}
};

class UnsupportedRatingService : public RatingService {
 public:
  bool supported() const override { return false; }
  void configure(const RatingPrompt&) override {}
  void showRatingsPageNow() override {}
  void appLaunched() override {}
  void onEvent(std::function<void(RatingEventKind)>) override {}
};

// Trace lines that go nowhere: the hosts that players use keep their output quiet.
class SilentTrace : public Trace {
 public:
  void line(const std::string&) override {}
};

}  // namespace er
