// Banner and interstitial advertisements. Every call is skipped when the service is not supported.
#include "services/game_services.h"
#include "shell/context.h"

namespace er {

namespace {

const char* kindName(AdEventKind k) {
  switch (k) {
    case AdEventKind::FailedToReceive:
      return "failed to receive an ad";
    case AdEventKind::Received:
      return "received an ad";
    case AdEventKind::Presented:
      return "full-screen ad presented";
    case AdEventKind::Dismissed:
      return "full-screen ad dismissed";
    case AdEventKind::LeftApplication:
      return "user left the app through an ad";
  }
  // Reached only by a value outside the cases above.
  return "?";
}

}  // namespace

// An unsupported service is left untouched: no initialisation and no handler. The handler captures
// `this`, so it must be unsubscribed before this object goes.
void GameServices::setUpBanner() {
  AdService& service = game_.platform.adService;
  if (!service.supported()) return trace("ads: not supported");
  trace("ads: init " + bta);
  service.init(bta);
  service.onEvent([this](const AdEvent& e) {
    game_.stage.gameEntered();
    onAdEvent(e);
  });
}

// The `interstitial` flag decides the answer to a failure: a failed interstitial is loaded again,
// a failed banner is replaced by the bottom-centre one, but only once `gametimeStart` is set. That
// banner can fail too and comes back here. With the house service offline, each round takes about
// 800 ms of the stage's clock, so asking goes on until the network returns.
void GameServices::onAdEvent(const AdEvent& e) {
  trace(std::string("ads event: ") + kindName(e.kind) + (e.interstitial ? " (interstitial)" : " (banner)"));
  switch (e.kind) {
    case AdEventKind::FailedToReceive:
      if (e.interstitial)
        preloadInterstitialAd();
      else if (ctx_.fields().gametimeStart)
        showAdBottomCenter();
      break;
    case AdEventKind::Received:
      // Banner and interstitial arrivals both write this text.
      ctx_.child("ftxt").text = "success";
      break;
    case AdEventKind::Dismissed:
      // Showing an interstitial uses it up, so the next one starts loading as soon as this one is
      // closed.
      preloadInterstitialAd();
      break;
    case AdEventKind::Presented:
    case AdEventKind::LeftApplication:
      break;
  }
}

void GameServices::preloadInterstitialAd() {
  AdService& service = game_.platform.adService;
  if (!service.supported()) return;
  // A refused load (one still in flight) is dropped: the next dismissal or failure asks again.
  bool taken = service.loadInterstitial(ita);
  trace(std::string("ads: preloadInterstitialAd ") + (taken ? "loading" : "refused"));
}

void GameServices::showPendingInterstitial() {
  AdService& service = game_.platform.adService;
  if (!service.supported()) return;
  // Both conditions are read once, so the trace and the decision agree. An advertisement held back
  // because the game is not in front is not used up here; a later call can still show it.
  bool ready = service.interstitialReady();
  bool inFront = !game_.my.gamedeactive;
  trace(std::string("ads: showPendingInterstitial ") + (!ready    ? "none ready"
                                                        : inFront ? "shown"
                                                                  : "not in front"));
  if (ready && inFront) service.showInterstitial();
}

void GameServices::showSmartBanner() {
  AdService& service = game_.platform.adService;
  if (!service.supported()) return;
  trace("ads: showSmartBanner");
  service.showSmartBanner();
}

void GameServices::banner_new() {
  // Before `gametimeStart` is set the call leaves only its trace line; nothing is remembered, so
  // the caller has to ask again later.
  trace(std::string("ads: banner_new") + (ctx_.fields().gametimeStart ? "" : " before the game clock"));
  if (ctx_.fields().gametimeStart) showSmartBanner();
}

void GameServices::showAdBottomCenter() {
  AdService& service = game_.platform.adService;
  if (!service.supported()) return;
  trace("ads: showAdBottomCenter");
  service.showBannerBottomCenter();
}

void GameServices::destroyAd() {
  AdService& service = game_.platform.adService;
  if (!service.supported()) return;
  trace("ads: destroyAd");
  // The house service also voids a banner request still waiting for its answer, so no banner
  // appears after this call.
  service.destroyBanner();
}

}  // namespace er
