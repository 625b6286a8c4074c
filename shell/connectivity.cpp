// The network check: the no-network notice, and what a connection found again resumes.
#include "shell/connectivity.h"

#include "shell/ads.h"

namespace er {

void Connectivity::isConnectionOn() {
  Ads& a = ads_;
  Network& net = a.game().platform.network;
  bool connected = a.hasWifi;
  if (net.supported()) {
    auto list = net.interfaces();
    if (!list.empty()) {
      for (auto& itf : list) {
        if (itf.active) {
          a.hasWifi = true;
          break;
        }
        a.hasWifi = a.hasMobile = false;
      }
      connected = a.hasWifi;
    }
  }
  bool running = a.once || a.my().monopen;
  if (connected) {
    a.child("popUp").visible = false;
    if (running && a.my().monVal) {
      a.my().monVal = false;
      if (a.gametimeStart) {
        a.services().destroyAd();
        a.services().banner_new();
        a.sounds().soundFun_new();
      }
    }
  } else if (running) {
    a.my().monVal = true;
    // The notice follows 2000 ms later, and only if it is still due then: a network that came back in
    // between must not leave the notice up while connected.
    a.game().stage.setTimeout(2000, [this] {
      Ads& later = ads_;
      if (!later.my().monVal) return;
      later.sounds().stopAllSounds();
      later.child("popUp").visible = true;
    });
  }
}

}  // namespace er
