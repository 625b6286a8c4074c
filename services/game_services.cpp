/*
 * Builds the outside services from the build's identifiers, starts them in the constructor and
 * answers lookups of their fields by name.
 */
#include "services/game_services.h"

#include "services/build_settings.h"
#include "shell/context.h"

namespace er {

GameServices::GameServices(Context& ctx)
    : bta(kBannerUnit),
      ita(kInterstitialUnit),
      android_app_id(kVideoApp),
      android_video_zone(kVideoZone),
      my_VIDEO_ID(kWalkthroughUrl),
      ctx_(ctx),
      game_(ctx.game()) {
  // Set-up runs in the body because it reads the identifiers and `game_`, which the initialiser
  // list has filled by now.
  setUpBanner();
  setUpRating();
  setUpVideo();
}

// The table holds pointers, so a lookup reads the current text. An unknown name gives `nullopt`.
std::optional<Value> GameServices::field(std::string_view name) const {
  const struct {
    std::string_view name;
    const std::string* text;
  } texts[] = {{"bta", &bta},
               {"ita", &ita},
               {"android_app_id", &android_app_id},
               {"android_video_zone", &android_video_zone},
               {"my_VIDEO_ID", &my_VIDEO_ID},
               {"cur_app_id", &cur_app_id},
               {"cur_video_zone", &cur_video_zone},
               {"interstitialVideoAd", &interstitialVideoAd},
               {"zoneStr", &zoneStr}};
  for (const auto& t : texts)
    if (t.name == name) return Value(*t.text);
  if (name == "RequestFilled") return Value(RequestFilled);
  return std::nullopt;
}

}  // namespace er
