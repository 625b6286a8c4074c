// The screens outside play: start-up, play page, instructions, the start of a game, its end, the final
// page and play again.
#include "shell/screens.h"

#include <string>

#include "shell/ads.h"
#include "shell/controls.h"
#include "shell/scene_table.h"
#include "state/save_check.h"

namespace er {

void Screens::startup() {
  Ads& a = ads_;
  // 5. and 7. The run fields' start values, before the network check: the flags it finds are the
  // last known connection and must outlive the start-up.
  a.startValues();
  // 1. Network; the first use of the record opens the store.
  a.my().so();
  a.hasWifi = a.hasMobile = false;
  a.child("popUp").visible = false;
  a.connectivity().isConnectionOn();
  a.game().platform.network.onChange([this] { ads_.connectivity().isConnectionOn(); });
  // 2. The root never plays.
  a.root().stop();
  // 3-4. Stage fitting and single-touch input belong to the host.
  // 6. Lifecycle.
  a.appLifecycle().subscribe();
  a.game().stage.frameEnd = [this] { return ads_.checkpoints().frameEnd(); };
}

void Screens::wireRate() {
  if (Clip* rate = ads_.root().child("rateBtn")) {
    makeButton(*rate);
    rate->on("press", "rateFun", [this] { ads_.services().rateFun(); });
  }
}

void Screens::playPage() {
  ads_.root().stop();
  wireRate();
  Clip& play = ads_.child("play_btn");
  makeButton(play);
  play.on("press", "playNow1", [this] { playNow1(); });
  // The continue button offers a game only when the store names a scene.
  Clip& load = ads_.child("loadbtn");
  Store& so = ads_.my().so();
  // Without a word the player would only miss the continue button; the file itself was kept aside.
  Clip& note = ads_.child("savenote");
  note.mouseEnabled = false;
  note.text = so.damageReport().empty() ? "" : "The saved game could not be read and was kept aside.";
  if (so.size() == 0) {
    load.gotoAndStop(1);
  } else if (Value last = so.read("lastFrame"); last.isNumber() && last.number() >= 1) {
    load.gotoAndStop(2);
    makeButton(load);
    load.on("click", "loadbtn_fun", [this] { loadbtn_fun(); });
  }
}

void Screens::playNow1() {
  // A saved game is discarded the moment play is pressed.
  ads_.my().so().clear();
  Clip& play = ads_.child("play_btn");
  play.off("press", "playNow1");
  play.buttonMode = false;
  ads_.DisabledFunc();
  ads_.root().gotoAndStop("instrcutionpage");
}

void Screens::instructionPage() {
  ads_.root().stop();
  wireRate();
  ads_.EnabledFunc();
  Clip& next = ads_.child("next_btn");
  makeButton(next);
  next.on("press", "nxtpage", [this] { nxtpage(); });
}

void Screens::nxtpage() {
  Ads& a = ads_;
  a.DisabledFunc();
  a.gametimeStart = true;
  a.gameStatus = false;
  a.timeCnt = 0;
  a.my().monopen = true;
  a.clocks().initAds();
  a.root().gotoAndStop("main");
}

void Screens::loadbtn_fun() {
  Ads& a = ads_;
  a.gametimeStart = true;
  // Nothing runs yet, so nothing is stopped first.
  a.tInt = a.game().stage.setInterval(1000, [this] { ads_.clocks().timerFun(); });
  a.appLifecycle().loadFun();
  a.my().monopen = true;
  // Only a scene frame can be continued into (the store was checked when it opened); anything else falls
  // back to the first scene.
  int frame = storedScene(a.my().so().read("lastFrame"));
  if (sceneAt(frame))
    a.root().gotoAndStop(frame);
  else
    a.root().gotoAndStop("main");
}

void Screens::allremovedfuns() {
  ads_.game().stage.clearInterval(ads_.gid);
  ads_.gameStatus = true;
  ads_.strip().makeInert();
}

void Screens::finalPage() {
  Ads& a = ads_;
  a.root().stop();
  wireRate();
  a.gametimeStart = false;
  a.sounds().stopAllSounds();
  Clip& again = a.child("again_btn");
  again.tabEnabled = false;
  a.services().destroyAd();
  a.game().stage.clearInterval(a.tInt);
  a.child("total_txt").text = std::to_string(a.score);
  again.on("press", "playNow", [this] { playNow(); });
}

void Screens::playNow() {
  Ads& a = ads_;
  // The mute switches belong to the player, not to the game: they survive.
  a.resetvaribl();
  a.game().stage.clearInterval(a.tInt);
  a.my().reset_fun();
  a.my().so().clear();
  a.gametimeStart = false;
  a.services().destroyAd();
  a.root().gotoAndStop("playpage");
}

}  // namespace er
