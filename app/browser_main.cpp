// The game in a browser page: the browser backends, one session, the canvas stretched over the viewport,
// touch and mouse as the pointer, and the clock driven by requestAnimationFrame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/clip_path.h"
#include "app/game_documents.h"
#include "app/session.h"
#include "runtime/backends/browser/browser_platform.h"
#include "runtime/backends/browser/canvas2d_canvas.h"
#include "runtime/backends/file/value_json.h"
#include "runtime/render.h"
#include "shell/ads.h"
#include "services/build_settings.h"

namespace er {

namespace {

constexpr const char* kCanvas = "#canvas";
// A tab left in the background gets no frames; on return the game moves on by at most this much rather
// than jumping ahead by the whole absence.
constexpr double kMaxStepMs = 250;

class BrowserHost {
 public:
  BrowserHost()
      : library_(gameLibrary()),
        platform_(soundRecipes(), {kWalkthroughUrl, kPrivacyUrl}),
        canvas_(kCanvas),
        session_(std::make_unique<Session>(platform_.platform(), library_)) {}

  // One animation frame: the clock moves by the real time since the last one, then the picture is drawn
  // if it can have changed. False once the game asked to exit.
  bool frame(double now) {
    if (!session_) return false;
    if (lastFrame_ >= 0) {
      carried_ += std::clamp(now - lastFrame_, 0.0, kMaxStepMs);
      auto step = static_cast<int64_t>(carried_);  // whole milliseconds; the rest waits for the next frame
      carried_ -= double(step);
      if (step > 0) session_->advance(step);
    }
    lastFrame_ = now;
    if (platform_.lifecycle.exitRequested()) {
      end();
      return false;
    }
    present();
    return true;
  }

  void pointerDown(double cssX, double cssY) {
    auto [x, y] = toStage(cssX, cssY);
    session_->stage().pointerDown(x, y);
  }
  void pointerUp(double cssX, double cssY) {
    // Inside the gesture, so the browser lets audio start; before the click it may start a tune.
    platform_.sound.unlock();
    auto [x, y] = toStage(cssX, cssY);
    session_->stage().pointerUp(x, y);
  }
  void unlockSound() { platform_.sound.unlock(); }

  // The page is going away: what the game holds reaches localStorage, as when the desktop window closes.
  void pageHide() {
    if (!session_) return;
    Store& save = session_->myVar().so();
    if (save.size() > 0) save.flush();
  }

  std::string stateJson() {
    if (!session_) return "null";
    return er::stateJson(*session_).dump();
  }
  std::string treeText() { return session_ ? treeJson(session_->stage().root()).dump() : "null"; }
  // The stage rectangle a driver's `tap PATH` aims at the centre of; null for no such clip.
  std::string boundsText(const std::string& path) {
    if (!session_) return "null";
    Clip* clip = findClip(session_->stage().root(), path).clip;
    if (!clip) return "null";
    Rect r = session_->stage().stageBounds(*clip);
    return Json{{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}.dump();
  }

  // Milliseconds of one draw of the current picture, the mean over n draws.
  double drawCost(int n) {
    if (!session_ || n <= 0) return 0;
    double start = emscripten_get_now();
    for (int i = 0; i < n; ++i) draw();
    return (emscripten_get_now() - start) / n;
  }

  bool fingerDown = false;
  int finger = -1;

 private:
  std::pair<double, double> toStage(double cssX, double cssY) const {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    double sx = w > 0 ? library_.stageWidth() / w : 1, sy = h > 0 ? library_.stageHeight() / h : 1;
    return {cssX * sx, cssY * sy};
  }

  // The backing store follows the canvas's CSS size times the device pixel ratio, so lines stay crisp.
  void present() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    double ratio = emscripten_get_device_pixel_ratio();
    int w = std::max(1, int(std::lround(cssW * ratio))), h = std::max(1, int(std::lround(cssH * ratio)));
    uint64_t print = stageFingerprint(session_->stage());
    if (drawn_ && print == fingerprint_ && w == width_ && h == height_) return;
    fingerprint_ = print, width_ = w, height_ = h;
    draw();
    if (!drawn_) EM_ASM({ window.elevenrooms.firstDrawMs = performance.now(); });
    drawn_ = true;
  }

  void draw() {
    canvas_.beginFrame(width_, height_, library_.stageWidth(), library_.stageHeight());
    drawStage(session_->stage(), canvas_);
  }

  void end() {
    platform_.lifecycle.setInFront(false);
    pageHide();
    session_.reset();
  }

  const SymbolLibrary& library_;
  BrowserPlatform platform_;
  Canvas2dCanvas canvas_;
  std::unique_ptr<Session> session_;
  double lastFrame_ = -1;
  double carried_ = 0;
  uint64_t fingerprint_ = 0;
  int width_ = 0, height_ = 0;
  bool drawn_ = false;
};

BrowserHost* host = nullptr;

EM_BOOL onFrame(double now, void*) { return host->frame(now) ? EM_TRUE : EM_FALSE; }

// One finger plays; others touching meanwhile are ignored, as a single pointer would be. Returning true
// prevents the default, so no emulated mouse click follows the touch.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !host->fingerDown) {
      host->fingerDown = true;
      host->finger = t.identifier;
      host->pointerDown(t.targetX, t.targetY);
    } else if (type != EMSCRIPTEN_EVENT_TOUCHSTART && host->fingerDown && t.identifier == host->finger) {
      host->fingerDown = false;
      // A cancelled touch ends off the stage, so it clicks nothing.
      if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
        host->pointerUp(-1e6, -1e6);
      else
        host->pointerUp(t.targetX, t.targetY);
    }
  }
  return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (e->button != 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
    host->pointerDown(e->targetX, e->targetY);
  else
    host->pointerUp(e->targetX, e->targetY);
  return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent*, void*) {
  host->unlockSound();
  return EM_FALSE;
}

}  // namespace
}  // namespace er

extern "C" {
// The debug hook's side in C++: JSON text that lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* er_hook_state() {
  static std::string text;
  text = er::host ? er::host->stateJson() : "null";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* er_hook_tree() {
  static std::string text;
  text = er::host ? er::host->treeText() : "null";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* er_hook_bounds(const char* path) {
  static std::string text;
  text = er::host ? er::host->boundsText(path) : "null";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE double er_hook_draw_cost(int n) { return er::host ? er::host->drawCost(n) : 0; }
EMSCRIPTEN_KEEPALIVE void er_host_page_hide() {
  if (er::host) er::host->pageHide();
}
}

// window.elevenrooms: state() and tree() give the driver's `dump state` and `dump tree` documents;
// bounds(path) the stage rectangle of a clip named as in driver scripts; firstDrawMs is performance.now()
// at the first drawn frame; drawCost(n) the mean ms of n draws of the current picture.
// clang-format off
EM_JS(void, er_install_hook, (), {
  window.elevenrooms = {
    state: function() { return JSON.parse(UTF8ToString(_er_hook_state())); },
    tree: function() { return JSON.parse(UTF8ToString(_er_hook_tree())); },
    bounds: function(path) {
      const text = allocateUTF8(String(path));
      try {
        return JSON.parse(UTF8ToString(_er_hook_bounds(text)));
      } finally {
        _free(text);
      }
    },
    drawCost: function(n) { return _er_hook_draw_cost(n); },
    firstDrawMs: null
  };
  window.addEventListener('pagehide', function() { _er_host_page_hide(); });
});
// clang-format on

int main() {
  using namespace er;
  er_install_hook();
  host = new BrowserHost();  // lives as long as the page
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback(kCanvas, nullptr, EM_FALSE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
  emscripten_request_animation_frame_loop(onFrame, nullptr);
  return 0;
}
