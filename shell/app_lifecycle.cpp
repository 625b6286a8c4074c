// The app leaving and returning to the front, the back key, and the save and load of a running game.
#include "shell/app_lifecycle.h"

#include <string>

#include "shell/context.h"
#include "state/save_game.h"

namespace er {

// Subscribed on every build: subscribing only on one processor architecture would mean a game is never
// saved elsewhere.
void AppLifecycle::subscribe() {
  Lifecycle& life = ctx_.game().platform.lifecycle;
  Stage& stage = ctx_.game().stage;
  life.onActivate([this, &stage] {
    stage.gameEntered();
    handleActivate();
    onResume();
  });
  life.onDeactivate([this, &stage] {
    stage.gameEntered();
    handleDeactivate();
  });
  life.onKey([this, &stage](int key) {
    stage.gameEntered();
    handleKeys(key);
  });
}

void AppLifecycle::handleActivate() { ctx_.game().platform.lifecycle.keepAwake(true); }

void AppLifecycle::handleDeactivate() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  a.sounds().stopAllSounds();
  a.keys().dropScan();
  a.my().gamedeactive = true;
  if (a.root().currentFrame() == 1) {
    Clip& loader = a.child("LoadMC");
    std::string stretch = loader.currentLabel();
    int f = loader.currentFrame();
    if ((stretch == "a3" || stretch == "a2") && f >= 2 && f <= 250) {
      fields.LoderComplete = true;
      loader.stop();
    }
  }
  Clip& nMc = a.child("nMc");
  if (nMc.currentLabel() == "adv") {
    Clip& ins = nMc.get("ins");
    if (ins.currentFrame() >= 2 && ins.currentFrame() <= 88) {
      fields.adStatus = true;
      ins.stop();
    }
  }
  if (fields.gametimeStart) fields.timedeactive = true;
  saveFun();
}

void AppLifecycle::onResume() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  a.my().gamedeactive = false;
  if (a.root().currentFrame() == 1) {
    Clip& loader = a.child("LoadMC");
    std::string stretch = loader.currentLabel();
    if ((stretch == "a3" || stretch == "a2") && fields.LoderComplete) {
      fields.LoderComplete = false;
      loader.play();
    }
  }
  Clip& nMc = a.child("nMc");
  if (nMc.currentLabel() == "adv" && fields.adStatus) {
    fields.adStatus = false;
    nMc.get("ins").play();
  }
  fields.timedeactive = false;
  a.sounds().soundFun_new();
}

// On a phone (the "ARM" builds) the back key is not consumed: the platform's own handling applies. On the
// desktop and in the browser, Escape and the back gesture close the topmost open level and nothing more.
void AppLifecycle::handleKeys(int key) {
  Game& game = ctx_.game();
  if (key != kBackKey || game.platform.lifecycle.architecture() == "ARM") return;
  ctx_.topLevels().closeTopLevel(game.stage);
}

void AppLifecycle::saveFun() {
  if (!ctx_.fields().once) return;
  // A refused flush leaves the previous save whole; the store reports it and the game goes on.
  er::saveFun(ctx_.my(), ctx_.fields(), ctx_.my().so());
  ctx_.checkpoints().saved();
}

void AppLifecycle::loadFun() { er::loadFun(ctx_.my(), ctx_.fields(), ctx_.my().so()); }

}  // namespace er
