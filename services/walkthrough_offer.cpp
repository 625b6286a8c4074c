// The walkthrough button, its dialog and the video advertisement watched before the walkthrough page.
#include "services/build_settings.h"
#include "services/game_services.h"
#include "shell/context.h"

namespace er {

namespace {

const char* kindName(VideoEventKind k) {
  switch (k) {
    case VideoEventKind::Filled:
      return "request filled";
    case VideoEventKind::NotFilled:
      return "request not filled";
    case VideoEventKind::Opened:
      return "opened";
    case VideoEventKind::Closed:
      return "closed";
    case VideoEventKind::Clicked:
      return "clicked";
    case VideoEventKind::Expiring:
      return "expiring";
    case VideoEventKind::LeftApplication:
      return "left the app";
  }
  return "?";
}

}  // namespace

// The handler is in place before `configure`, so an event that configuring causes is not missed.
// The `cur_` fields are filled only when the service is supported; otherwise they stay empty.
void GameServices::setUpVideo() {
  VideoAdService& service = game_.platform.video;
  if (!service.supported()) return trace("video: not supported");
  service.onEvent([this](const VideoEvent& e) {
    game_.stage.gameEntered();
    handleInterstitialEvent(e);
  });
  cur_app_id = android_app_id;
  cur_video_zone = android_video_zone;
  trace("video: configure " + cur_app_id + " " + cur_video_zone);
  service.configure(android_app_id, android_video_zone);
}

void GameServices::requestWalkthroughVideo() {
  VideoAdService& service = game_.platform.video;
  if (!service.supported()) return;
  trace("video: request " + android_video_zone);
  service.request(android_video_zone);
}

void GameServices::handleInterstitialEvent(const VideoEvent& e) {
  // An event that carries an advertisement names its zone in `adZone`, others in `zone`; with
  // neither, `zoneStr` keeps its earlier value. Only an advertisement of the walkthrough zone is
  // stored for showing.
  if (!e.ad.empty()) {
    zoneStr = e.adZone;
    if (e.adZone == android_video_zone) interstitialVideoAd = e.ad;
  } else if (!e.zone.empty()) {
    zoneStr = e.zone;
  }
  trace(std::string("video event: ") + kindName(e.kind) + " zone " + zoneStr);
  MyVar& my = game_.my;
  switch (e.kind) {
    case VideoEventKind::Filled:
      if (!interstitialVideoAd.empty()) RequestFilled = true;
      break;
    case VideoEventKind::NotFilled:
      RequestFilled = false;
      // A failed request is repeated at once, so one stays pending until it is filled.
      requestWalkthroughVideo();
      break;
    case VideoEventKind::Closed:
      // The advertisement is spent: the flag drops before the next request, and only a new fill
      // raises it again.
      RequestFilled = false;
      requestWalkthroughVideo();
      // Only a video the dialog started leads to the page, and only the first in a run.
      if (my.Hint_clicked && !my.screenDismiss) {
        // `screenDismiss` stays set, so from now on `walkFun` opens the page without the dialog.
        my.screenDismiss = true;
        my.no_Clicked = false;
        ctx_.child("watch_vid").visible = false;
        my.Hint_clicked = false;
        openWalkthrough();
      }
      break;
    default:
      break;
  }
}

// The first press shows the dialog and sets `Hint_clicked`, which later lets the closed event open
// the page. The game's sounds stop while the player chooses.
void GameServices::walkFun() {
  MyVar& my = game_.my;
  trace(std::string("walk_fun ") + (my.screenDismiss ? "page" : "dialog"));
  if (my.screenDismiss) {
    my.Hint_clicked = false;
    openWalkthrough();
    return;
  }
  ctx_.child("watch_vid").visible = true;
  my.Hint_clicked = true;
  ctx_.sounds().stopAllSounds();
}

void GameServices::videocall_Fun() {
  game_.my.yes_Clicked = true;
  playVideo();
}

void GameServices::videoNo_Fun() {
  game_.my.no_Clicked = true;
  playVideo();
}

// Acts on the flag its caller has just set and clears it, so each press counts once. Example: on
// "yes" with `RequestFilled` false, `Hint_clicked` true and `screenDismiss` false, case b hides
// the dialog and opens the page without a video.
void GameServices::playVideo() {
  MyVar& my = game_.my;
  Clip& dialog = ctx_.child("watch_vid");
  bool supported = game_.platform.video.supported();
  if (my.yes_Clicked) {
    my.yes_Clicked = false;
    if (supported && !my.screenDismiss && RequestFilled) {
      // a: the dialog stays until the closed event opens the page.
      trace(std::string("playVideo: show ") +
            (my.monVal ? "held by the network notice" : interstitialVideoAd));
      // While `monVal` is set nothing is shown, but the dialog and `RequestFilled` stay as they
      // are. `yes_Clicked` is already cleared, so the player has to press again.
      if (!my.monVal) game_.platform.video.show(interstitialVideoAd);
    } else if (supported && !my.screenDismiss && !RequestFilled && my.Hint_clicked) {
      // b: no advertisement loaded.
      trace("playVideo: no video loaded");
      // Clearing `no_Clicked` here keeps the "no thanks" block below from running after the page
      // has opened.
      my.Hint_clicked = my.yes_Clicked = my.no_Clicked = false;
      dialog.visible = false;
      openWalkthrough();
    } else if (my.screenDismiss) {
      // c: watched already.
      trace("playVideo: watched already");
      my.no_Clicked = false;
      dialog.visible = false;
      my.Hint_clicked = false;
      openWalkthrough();
    } else {
      trace("playVideo: nothing to show");
    }
  }
  // Clearing `Hint_clicked` means that a video closing later does not open the page. The sound
  // call answers the stop made in `walkFun`.
  if (my.no_Clicked) {
    trace("playVideo: no thanks");
    my.no_Clicked = false;
    dialog.visible = false;
    my.Hint_clicked = false;
    ctx_.sounds().soundFun_new();
  }
}

// Shared by the closed event, the button and the dialog; a refusal shows only in the trace.
void GameServices::openWalkthrough() {
  bool opened = game_.platform.web.open(my_VIDEO_ID);
  trace("web: " + my_VIDEO_ID + (opened ? "" : " refused"));
}

}  // namespace er
