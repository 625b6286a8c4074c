/*
 * Keeps one connectivity flag in step with the browser: the constructor stores the instance in
 * `listening` and takes the first reading, then the window's events reach setOnline() through
 * er_network_online.
 */
#include "runtime/backends/browser/browser_network.h"

#include <emscripten.h>

namespace {
er::BrowserNetwork* listening = nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void er_network_online(int on) {
  if (listening) listening->setOnline(on != 0);
}

// clang-format off
EM_JS(int, er_network_listen, (), {
  window.addEventListener('online', function() { _er_network_online(1); });
  window.addEventListener('offline', function() { _er_network_online(0); });
  return navigator.onLine ? 1 : 0;
});
// clang-format on

namespace er {

BrowserNetwork::BrowserNetwork() {
  listening = this;
  online_ = er_network_listen() != 0;
}

BrowserNetwork::~BrowserNetwork() {
  // The window's listeners are not removed, so a late event must find null here; a newer
  // instance's pointer is left alone.
  if (listening == this) listening = nullptr;
}

void BrowserNetwork::setOnline(bool on) {
  if (on == online_) return;
  online_ = on;
  // A copy is called, so a handler that registers another one through onChange() does not destroy
  // the function it is running in.
  auto handler = handler_;
  if (handler) handler();
}

}  // namespace er
