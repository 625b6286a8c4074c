// The screens outside play: start-up, play page, instructions, the start of a game, its end, the final
// page and play again.
#include "shell/screens.h"

#include <string>

#include "shell/context.h"
#include "shell/controls.h"
#include "shell/scene_table.h"
#include "state/save_check.h"

namespace er {

void Screens::startup() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  // 5. and 7. The run fields' start values, before the network check: the flags it finds are the
  // last known connection and must outlive the start-up.
  fields.startValues();
  // 1. Network; the first use of the record opens the store.
  a.my().so();
  fields.hasWifi = fields.hasMobile = false;
  a.child("popUp").visible = false;
  a.connectivity().isConnectionOn();
  a.game().platform.network.onChange([this] {
    ctx_.game().stage.gameEntered();
    ctx_.connectivity().isConnectionOn();
  });
  // 2. The root never plays.
  a.root().stop();
  // 3-4. Stage fitting and single-touch input belong to the host.
  // 6. Lifecycle.
  a.appLifecycle().subscribe();
  a.game().stage.frameEnd = [this] { return ctx_.checkpoints().frameEnd(); };
}

void Screens::wireRate() {
  if (Clip* rate = ctx_.root().child("rateBtn")) {
    makeButton(*rate);
    rate->on("press", "rateFun", [this] { ctx_.services().rateFun(); });
  }
}

void Screens::playPage() {
  ctx_.root().stop();
  wireRate();
  Clip& play = ctx_.child("play_btn");
  makeButton(play);
  play.on("press", "playNow1", [this] { playNow1(); });
  // The continue button offers a game only when the store names a scene.
  Clip& load = ctx_.child("loadbtn");
  Store& so = ctx_.my().so();
  // Without a word the player would only miss the continue button; the file itself was kept aside.
  Clip& note = ctx_.child("savenote");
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
  ctx_.my().so().clear();
  Clip& play = ctx_.child("play_btn");
  play.off("press", "playNow1");
  play.buttonMode = false;
  ctx_.DisabledFunc();
  ctx_.root().gotoAndStop("instrcutionpage");
}

void Screens::instructionPage() {
  ctx_.root().stop();
  wireRate();
  ctx_.EnabledFunc();
  Clip& next = ctx_.child("next_btn");
  makeButton(next);
  next.on("press", "nxtpage", [this] { nxtpage(); });
}

void Screens::nxtpage() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  a.DisabledFunc();
  fields.gametimeStart = true;
  fields.gameStatus = false;
  fields.timeCnt = 0;
  a.my().monopen = true;
  a.clocks().initAds();
  a.root().gotoAndStop("main");
}

void Screens::loadbtn_fun() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  fields.gametimeStart = true;
  // Nothing runs yet, so nothing is stopped first.
  fields.tInt = a.game().stage.setInterval(1000, [this] { ctx_.clocks().timerFun(); });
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
  ctx_.game().stage.clearInterval(ctx_.fields().gid);
  ctx_.fields().gameStatus = true;
  ctx_.strip().makeInert();
}

void Screens::finalPage() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  a.root().stop();
  wireRate();
  fields.gametimeStart = false;
  a.sounds().stopAllSounds();
  Clip& again = a.child("again_btn");
  again.tabEnabled = false;
  a.services().destroyAd();
  a.game().stage.clearInterval(fields.tInt);
  a.child("total_txt").text = std::to_string(fields.score);
  again.on("press", "playNow", [this] { playNow(); });
}

void Screens::playNow() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  // The mute switches belong to the player, not to the game: they survive.
  fields.resetvaribl();
  a.game().stage.clearInterval(fields.tInt);
  a.my().reset_fun();
  a.my().so().clear();
  fields.gametimeStart = false;
  a.services().destroyAd();
  a.root().gotoAndStop("playpage");
}

}  // namespace er
