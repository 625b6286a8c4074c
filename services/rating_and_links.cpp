// The rating prompt, the rate buttons and the privacy link.
#include "services/build_settings.h"
#include "services/game_services.h"

namespace er {

namespace {

const char* kindName(RatingEventKind k) {
  switch (k) {
    case RatingEventKind::RateChosen:
      return "rate chosen";
    case RatingEventKind::LaterChosen:
      return "later chosen";
    case RatingEventKind::NeverChosen:
      return "never chosen";
    case RatingEventKind::NetworkUnavailable:
      return "network unavailable";
    case RatingEventKind::PromptDisplayed:
      return "prompt displayed";
  }
  // Reached only by a value outside the cases above.
  return "?";
}

}  // namespace

// The house prompt goes by the second condition, so it asks on the launch that brings its count to
// 3.
const RatingPrompt kRatingPrompt = {
    .appId = kStoreAppId,
    .title = "Rate This App",
    .message = "If you like this app, please rate it!",
    .rateButton = "Rate Now",
    .laterButton = "Ask Me Later",
    .neverButton = "Don't ask again",
    .conditions = {0, 3, 0},
};

// When the service is unsupported, the early return also leaves the launch handler unregistered,
// so launches are not counted.
void GameServices::setUpRating() {
  RatingService& service = game_.platform.rating;
  if (!service.supported()) return trace("rating: not supported");
  trace("rating: configure");
  // The prompt's texts and conditions are handed over before the launch handler is registered,
  // because counting a launch may already bring the prompt up.
  service.configure(kRatingPrompt);
  // Each launch or relaunch of the app counts once; the service keeps the counters.
  game_.platform.lifecycle.onInvoke([this] {
    game_.stage.gameEntered();
    trace("rating: app launched");
    game_.platform.rating.appLaunched();
  });
  service.onEvent([this](RatingEventKind e) {
    game_.stage.gameEntered();
    // Events are only traced here; acting on the player's choice is left to the service.
    trace(std::string("rating event: ") + kindName(e));
  });
}

// The rate button goes straight to the ratings page, without the prompt or its launch count.
void GameServices::rateFun() { showRatingsPageNow(); }

void GameServices::showRatingsPageNow() {
  RatingService& service = game_.platform.rating;
  trace(std::string("rating: showRatingsPageNow") + (service.supported() ? "" : " (not supported)"));
  if (service.supported()) service.showRatingsPageNow();
}

void GameServices::privacyFun() {
  // A refused address changes nothing in the game; it only adds " refused" to the trace.
  bool opened = game_.platform.web.open(kPrivacyUrl);
  trace(std::string("web: ") + kPrivacyUrl + (opened ? "" : " refused"));
}

}  // namespace er
