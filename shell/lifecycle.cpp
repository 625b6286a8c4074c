// The app leaving and returning to the front, the back key, and the network check.
#include "shell/ads.h"
#include "state/save_game.h"

namespace er {

void Ads::handleActivate() { game_.platform.lifecycle.keepAwake(true); }

void Ads::handleDeactivate() {
  stopAllSounds();
  my().gamedeactive = true;
  if (root_.currentFrame() == 1) {
    Clip& loader = child("LoadMC");
    std::string stretch = loader.currentLabel();
    int f = loader.currentFrame();
    if ((stretch == "a3" || stretch == "a2") && f >= 2 && f <= 250) {
      LoderComplete = true;
      loader.stop();
    }
  }
  Clip& nMc = child("nMc");
  if (nMc.currentLabel() == "adv") {
    Clip& ins = nMc.get("ins");
    if (ins.currentFrame() >= 2 && ins.currentFrame() <= 88) {
      adStatus = true;
      ins.stop();
    }
  }
  if (gametimeStart) timedeactive = true;
  saveFun();
}

void Ads::onResume() {
  my().gamedeactive = false;
  if (root_.currentFrame() == 1) {
    Clip& loader = child("LoadMC");
    std::string stretch = loader.currentLabel();
    if ((stretch == "a3" || stretch == "a2") && LoderComplete) {
      LoderComplete = false;
      loader.play();
    }
  }
  Clip& nMc = child("nMc");
  if (nMc.currentLabel() == "adv" && adStatus) {
    adStatus = false;
    nMc.get("ins").play();
  }
  timedeactive = false;
  soundFun_new();
}

// The back key is not consumed: the platform's own handling applies.
void Ads::handleKeys(int) {}

void Ads::isConnectionOn() {
  Network& net = game_.platform.network;
  bool connected = hasWifi;
  if (net.supported()) {
    auto list = net.interfaces();
    if (!list.empty()) {
      for (auto& itf : list) {
        if (itf.active) {
          hasWifi = true;
          break;
        }
        hasWifi = hasMobile = false;
      }
      connected = hasWifi;
    }
  }
  bool running = once || my().monopen;
  if (connected) {
    child("popUp").visible = false;
    if (running && my().monVal) {
      my().monVal = false;
      if (gametimeStart) {
        destroyAd();
        showSmartBanner();
        soundFun_new();
      }
    }
  } else if (running) {
    my().monVal = true;
    // The notice follows 2000 ms later, and only if it is still due then: a network that came back in
    // between must not leave the notice up while connected.
    game_.stage.setTimeout(2000, [this] {
      if (!my().monVal) return;
      stopAllSounds();
      child("popUp").visible = true;
    });
  }
}

void Ads::saveFun() {
  if (!once) return;
  // A refused flush leaves the previous save whole; the store reports it and the game goes on.
  er::saveFun(my(), *this, my().so());
}

void Ads::loadFun() { er::loadFun(my(), *this, my().so()); }

}  // namespace er
