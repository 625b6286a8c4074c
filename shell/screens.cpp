// The screens outside play: start-up, play page, instructions, the start of a game, its end, the final
// page and play again.
#include <string>

#include "shell/ads.h"
#include "shell/controls.h"
#include "shell/scene_table.h"

namespace er {

void Ads::startup() {
  // 5. and 7. The run fields' start values, before the network check: the flags it finds are the
  // last known connection and must outlive the start-up.
  startValues();
  // 1. Network; the first use of the record opens the store.
  my().so();
  hasWifi = hasMobile = false;
  child("popUp").visible = false;
  isConnectionOn();
  game_.platform.network.onChange([this] { isConnectionOn(); });
  // 2. The root never plays.
  root_.stop();
  // 3-4. Stage fitting and single-touch input belong to the host.
  // 6. Lifecycle. Subscribed on every build: subscribing only on one processor architecture would mean
  // a game is never saved elsewhere.
  Lifecycle& life = game_.platform.lifecycle;
  life.onActivate([this] {
    handleActivate();
    onResume();
  });
  life.onDeactivate([this] { handleDeactivate(); });
  life.onKey([this](int key) { handleKeys(key); });
}

void Ads::wireRate() {
  if (Clip* rate = root_.child("rateBtn")) {
    makeButton(*rate);
    rate->on("press", "rateFun", [this] { rateFun(); });
  }
}

void Ads::playPage() {
  root_.stop();
  wireRate();
  Clip& play = child("play_btn");
  makeButton(play);
  play.on("press", "playNow1", [this] { playNow1(); });
  // The continue button offers a game only when the store names a scene.
  Clip& load = child("loadbtn");
  Store& so = my().so();
  if (so.size() == 0) {
    load.gotoAndStop(1);
  } else if (Value last = so.read("lastFrame"); last.isNumber() && last.number() >= 1) {
    load.gotoAndStop(2);
    makeButton(load);
    load.on("click", "loadbtn_fun", [this] { loadbtn_fun(); });
  }
}

void Ads::playNow1() {
  // A saved game is discarded the moment play is pressed.
  my().so().clear();
  Clip& play = child("play_btn");
  play.off("press", "playNow1");
  play.buttonMode = false;
  DisabledFunc();
  root_.gotoAndStop("instrcutionpage");
}

void Ads::instructionPage() {
  root_.stop();
  wireRate();
  EnabledFunc();
  Clip& next = child("next_btn");
  makeButton(next);
  next.on("press", "nxtpage", [this] { nxtpage(); });
}

void Ads::nxtpage() {
  DisabledFunc();
  gametimeStart = true;
  gameStatus = false;
  timeCnt = 0;
  my().monopen = true;
  initAds();
  root_.gotoAndStop("main");
}

void Ads::loadbtn_fun() {
  gametimeStart = true;
  // Nothing runs yet, so nothing is stopped first.
  tInt = game_.stage.setInterval(1000, [this] { timerFun(); });
  loadFun();
  my().monopen = true;
  // Only a scene frame can be continued into; a damaged number falls back to the first scene.
  int frame = int(my().so().read("lastFrame").number());
  if (sceneAt(frame))
    root_.gotoAndStop(frame);
  else
    root_.gotoAndStop("main");
}

void Ads::allremovedfuns() {
  game_.stage.clearInterval(gid);
  gameStatus = true;
  strip_->makeInert();
}

void Ads::finalPage() {
  root_.stop();
  wireRate();
  gametimeStart = false;
  stopAllSounds();
  Clip& again = child("again_btn");
  again.tabEnabled = false;
  destroyAd();
  game_.stage.clearInterval(tInt);
  child("total_txt").text = std::to_string(score);
  again.on("press", "playNow", [this] { playNow(); });
}

void Ads::playNow() {
  // The mute switches belong to the player, not to the game: they survive.
  resetvaribl();
  game_.stage.clearInterval(tInt);
  my().reset_fun();
  my().so().clear();
  gametimeStart = false;
  destroyAd();
  root_.gotoAndStop("playpage");
}

}  // namespace er
