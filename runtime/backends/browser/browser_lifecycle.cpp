#include "runtime/backends/browser/browser_lifecycle.h"

#include <emscripten.h>

namespace {
er::BrowserLifecycle* listening = nullptr;
}

extern "C" {
EMSCRIPTEN_KEEPALIVE void er_lifecycle_front(int on) {
  if (listening) listening->setInFront(on != 0);
}
EMSCRIPTEN_KEEPALIVE void er_lifecycle_back_key() {
  if (listening) listening->backKey();
}
}

// visibilityState is read at each event rather than trusted from the event, which carries none.
// clang-format off
EM_JS(void, er_lifecycle_listen, (), {
  const front = function(on) { _er_lifecycle_front(on ? 1 : 0); };
  document.addEventListener('visibilitychange', function() { front(document.visibilityState !== 'hidden'); });
  window.addEventListener('pagehide', function() { front(false); });
  window.addEventListener('pageshow', function(e) { if (e.persisted) front(document.visibilityState !== 'hidden'); });
  window.addEventListener('keydown', function(e) {
    if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
      e.preventDefault();
      _er_lifecycle_back_key();
    }
  });
  // The back gesture: one entry of the page's own is pushed at start and again after each back, so that
  // going back reaches the game as its back key and never leaves the page by surprise.
  history.pushState({backKey: true}, "");
  window.addEventListener('popstate', function() {
    history.pushState({backKey: true}, "");
    _er_lifecycle_back_key();
  });
  if (document.visibilityState === 'hidden') front(false);
});
EM_JS(void, er_lifecycle_wake_lock, (int on), {
  const state = Module.erWake || (Module.erWake = {lock: null});
  if (on && !state.lock && navigator.wakeLock) {
    navigator.wakeLock.request('screen').then(function(lock) { state.lock = lock; }, function() {});
  } else if (!on && state.lock) {
    state.lock.release();
    state.lock = null;
  }
});
// clang-format on

namespace er {

BrowserLifecycle::BrowserLifecycle() {
  listening = this;
  er_lifecycle_listen();
}

BrowserLifecycle::~BrowserLifecycle() {
  if (listening == this) listening = nullptr;
}

void BrowserLifecycle::keepAwake(bool on) { er_lifecycle_wake_lock(on ? 1 : 0); }

void BrowserLifecycle::setInFront(bool on) {
  if (on == inFront_) return;
  inFront_ = on;
  // Copied first: a handler may replace itself.
  auto handler = on ? onActivate_ : onDeactivate_;
  if (handler) handler();
}

void BrowserLifecycle::backKey() {
  auto handler = onKey_;
  if (handler) handler(kBackKey);
}

}  // namespace er
