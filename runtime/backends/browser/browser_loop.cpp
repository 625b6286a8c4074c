#include "runtime/backends/browser/browser_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/backends/browser/browser_keys.h"
#include "runtime/render.h"
#include "runtime/stage_fit.h"

namespace er {

namespace {

BrowserLoop* loop = nullptr;
bool hooked = false;  // the page has a debug hook, and drawCost answers

EM_BOOL onFrame(double now, void*) { return loop->frame(now) ? EM_TRUE : EM_FALSE; }

// One finger plays; others touching meanwhile are ignored, as a single pointer would be. Returning true
// prevents the default, so no emulated mouse click follows the touch.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      if (loop->fingerDown && t.identifier == loop->finger) loop->pointerMove(t.targetX, t.targetY);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !loop->fingerDown) {
      loop->fingerDown = true;
      loop->finger = t.identifier;
      loop->pointerDown(t.targetX, t.targetY);
    } else if (type != EMSCRIPTEN_EVENT_TOUCHSTART && loop->fingerDown && t.identifier == loop->finger) {
      loop->fingerDown = false;
      // A cancelled touch ends off the stage, so it clicks nothing.
      if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
        loop->pointerUp(-1e6, -1e6);
      else
        loop->pointerUp(t.targetX, t.targetY);
    }
  }
  // A move is only watched: what the page does with it stays as it was.
  return type == EMSCRIPTEN_EVENT_TOUCHMOVE ? EM_FALSE : EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (e->buttons & 1) loop->pointerMove(e->targetX, e->targetY);
    return EM_FALSE;
  }
  if (e->button != 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
    loop->pointerDown(e->targetX, e->targetY);
  else
    loop->pointerUp(e->targetX, e->targetY);
  return EM_TRUE;
}

// A key of play without a pointer is the game's alone: the page neither moves its own focus (Tab) nor
// scrolls (Space, the arrows, the page keys).
EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) loop->unlockSound();
  std::optional<KeyPress> press = keyPressOf(type, *e);
  if (!press) return EM_FALSE;
  loop->keyPress(*press);
  return EM_TRUE;
}

}  // namespace
}  // namespace er

extern "C" {
EMSCRIPTEN_KEEPALIVE double er_loop_draw_cost(int n) {
  return er::loop && er::hooked ? er::loop->drawCost(n) : 0;
}
}

// clang-format off
// A rectangle of device pixels in a flat colour, whatever the transform.
EM_JS(void, er_loop_frame, (double x, double y, double w, double h, double r, double g, double b), {
  const ctx = Module.erCanvas.ctx;
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.fillStyle = 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
  ctx.fillRect(x, y, w, h);
  ctx.restore();
});
// A page with a debug hook (window[hook], made and named by the app in a test mode) gains drawCost(n),
// the mean ms of n draws of the current picture, and firstDrawMs, performance.now() at the first drawn
// frame (null until then). A page without one gets none.
EM_JS(int, er_loop_install_hook, (const char* hook), {
  const named = window[UTF8ToString(hook)];
  if (!named) return 0;
  Object.assign(named, {
    drawCost: function(n) { return _er_loop_draw_cost(n); },
    firstDrawMs: null
  });
  return 1;
});
// clang-format on

namespace er {

BrowserLoop::BrowserLoop(BrowserPlatform& platform, const char* canvasSelector, std::string pageHook)
    : platform_(platform),
      canvasSelector_(canvasSelector),
      pageHook_(std::move(pageHook)),
      canvas_(canvasSelector) {
  loop = this;
  hooked = er_loop_install_hook(pageHook_.c_str()) != 0;
}

void BrowserLoop::run(Stage& stage, std::function<void()> end) {
  stage_ = &stage;
  end_ = std::move(end);
  emscripten_set_touchstart_callback(canvasSelector_, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(canvasSelector_, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(canvasSelector_, nullptr, EM_FALSE, onTouch);
  emscripten_set_mousedown_callback(canvasSelector_, nullptr, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback(canvasSelector_, nullptr, EM_FALSE, onMouse);
  // Moves only reach an observer (a recorder): the stage takes none.
  emscripten_set_touchmove_callback(canvasSelector_, nullptr, EM_FALSE, onTouch);
  emscripten_set_mousemove_callback(canvasSelector_, nullptr, EM_FALSE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
  emscripten_request_animation_frame_loop(onFrame, nullptr);
}

// One animation frame: the clock moves by the real time since the last one, then the picture is drawn if
// it can have changed. False once the game asked to exit, which ends the animation frames.
bool BrowserLoop::frame(double now) {
  if (!stage_) return false;
  if (lastFrame_ >= 0) {
    carried_ += std::clamp(now - lastFrame_, 0.0, kMaxStepMs);
    auto step = static_cast<int64_t>(carried_);  // whole milliseconds; the rest waits for the next frame
    carried_ -= double(step);
    if (step > 0) stage_->advance(step);
  }
  lastFrame_ = now;
  if (afterStep) afterStep();
  if (platform_.lifecycle.exitRequested()) {
    stage_ = nullptr;
    if (end_) end_();
    return false;
  }
  present();
  return true;
}

void BrowserLoop::keyPress(const KeyPress& press) {
  if (stage_ && onKeyPress) onKeyPress(press);
}

void BrowserLoop::pointerDown(double cssX, double cssY) {
  if (!stage_) return;
  auto [x, y] = toStage(cssX, cssY);
  if (observer_) observer_->pointer(HostInputObserver::Pointer::Down, x, y);
  stage_->pointerDown(x, y);
}

void BrowserLoop::pointerMove(double cssX, double cssY) {
  if (!stage_ || !observer_) return;
  auto [x, y] = toStage(cssX, cssY);
  observer_->pointer(HostInputObserver::Pointer::Move, x, y);
}

void BrowserLoop::pointerUp(double cssX, double cssY) {
  // Inside the gesture, so the browser lets audio start; before the click it may start a tune.
  platform_.sound.unlock();
  if (!stage_) return;
  auto [x, y] = toStage(cssX, cssY);
  if (observer_) observer_->pointer(HostInputObserver::Pointer::Up, x, y);
  stage_->pointerUp(x, y);
}

double BrowserLoop::drawCost(int n) {
  if (!stage_ || n <= 0) return 0;
  double start = emscripten_get_now();
  for (int i = 0; i < n; ++i) draw();
  return (emscripten_get_now() - start) / n;
}

StageFit BrowserLoop::fit() const {
  const SymbolLibrary& library = stage_->library();
  return fitStage(library.stageWidth(), library.stageHeight(), width_, height_);
}

// Through the device pixels the stage is drawn on, so that a touch lands where its target shows.
std::pair<double, double> BrowserLoop::toStage(double cssX, double cssY) const {
  double w = 0, h = 0;
  emscripten_get_element_css_size(canvasSelector_, &w, &h);
  if (w <= 0 || h <= 0 || width_ <= 0 || height_ <= 0) return {kOffStage, kOffStage};
  return pointerOnStage(fit(), cssX * width_ / w, cssY * height_ / h);
}

// The backing store follows the canvas's CSS size times the device pixel ratio, so lines stay crisp.
void BrowserLoop::present() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(canvasSelector_, &cssW, &cssH);
  double ratio = emscripten_get_device_pixel_ratio();
  int w = std::max(1, int(std::lround(cssW * ratio))), h = std::max(1, int(std::lround(cssH * ratio)));
  uint64_t print = stageFingerprint(*stage_);
  if (drawn_ && print == fingerprint_ && w == width_ && h == height_) return;
  fingerprint_ = print, width_ = w, height_ = h;
  draw();
  if (!drawn_)
    EM_ASM(
        {
          const named = window[UTF8ToString($0)];
          if (named) named.firstDrawMs = performance.now();
        },
        pageHook_.c_str());
  drawn_ = true;
}

void BrowserLoop::draw() {
  StageFit fit = this->fit();
  canvas_.beginFrame(width_, height_, fit.scale, fit.x, fit.y);
  drawStage(*stage_, canvas_);
  // The frame goes over whatever the stage's pictures put beyond its edges.
  for (const Rect& m : fit.margins())
    er_loop_frame(m.x, m.y, m.w, m.h, kStageFrameColor.r, kStageFrameColor.g, kStageFrameColor.b);
}

}  // namespace er
