#pragma once
// The game's outside services: advertisements (banner and interstitial), the walkthrough video offer,
// the rating prompt and the outside links, on whatever the host supports. The root owns one and the
// shell calls it through `OutsideServices`; the assembly in app/ makes it. Every call and event leaves a
// diagnostic trace line.
#include <string>

#include "shell/game.h"
#include "shell/outside_services.h"

namespace er {

class Context;

class GameServices : public OutsideServices {
 public:
  // Sets up every supported service with the build's identifiers, before anything is shown: the banner
  // service, the rating prompt, then the video service. Whoever ends the app unsubscribes the handlers
  // from the platform (Session does).
  explicit GameServices(Context& ctx);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  void preloadInterstitialAd() override;
  void requestWalkthroughVideo() override;
  void showPendingInterstitial() override;
  void showSmartBanner() override;
  void banner_new() override;
  void showAdBottomCenter();
  void destroyAd() override;
  void rateFun() override;
  void walkFun() override;
  void videocall_Fun() override;
  void videoNo_Fun() override;
  void privacyFun() override;
  std::optional<Value> field(std::string_view name) const override;

  // Settings of the build, held by the root.
  const std::string bta, ita, android_app_id, android_video_zone, my_VIDEO_ID;
  // Video fields of the root.
  std::string cur_app_id, cur_video_zone;
  std::string interstitialVideoAd;  // "" for none
  std::string zoneStr;
  bool RequestFilled = false;

 private:
  void setUpBanner();
  void setUpRating();
  void setUpVideo();
  void onAdEvent(const AdEvent& e);
  void handleInterstitialEvent(const VideoEvent& e);
  void onRatingEvent(RatingEventKind e);
  void playVideo();
  void openWalkthrough();
  void showRatingsPageNow();
  void trace(const std::string& text) { game_.platform.trace.line(text); }

  Context& ctx_;
  Game& game_;
};

}  // namespace er
