// The network check: the no-network notice, and what a connection found again resumes.
#include "shell/connectivity.h"

#include "shell/context.h"

namespace er {

void Connectivity::isConnectionOn() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  Network& net = a.game().platform.network;
  bool connected = fields.hasWifi;
  if (net.supported()) {
    auto list = net.interfaces();
    if (!list.empty()) {
      for (auto& itf : list) {
        if (itf.active) {
          fields.hasWifi = true;
          break;
        }
        fields.hasWifi = fields.hasMobile = false;
      }
      connected = fields.hasWifi;
    }
  }
  bool running = fields.once || a.my().monopen;
  if (connected) {
    a.child("popUp").visible = false;
    if (running && a.my().monVal) {
      a.my().monVal = false;
      if (fields.gametimeStart) {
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
      Context& later = ctx_;
      if (!later.my().monVal) return;
      later.sounds().stopAllSounds();
      later.child("popUp").visible = true;
    });
  }
}

}  // namespace er
