#include "runtime/backends/desktop/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "runtime/backends/desktop/loop_wake.h"
#include "runtime/backends/desktop/x11_keys.h"

namespace er {

uint64_t monotonicMs() {
  static const auto start = std::chrono::steady_clock::now();
  return uint64_t(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
          .count());
}

DesktopLoop::DesktopLoop(X11Window& window, DesktopLifecycle& lifecycle, LinuxNetwork& network)
    : window_(window),
      lifecycle_(lifecycle),
      network_(network),
      // Only to end the loop's wait: the watch itself holds that a change came.
      networkWatch_([] { wakeLoop(); }) {
  loopWakeFd();
}

void DesktopLoop::handle(const WindowEvent& e, Stage& stage) {
  using K = WindowEvent::Kind;
  switch (e.kind) {
    case K::Close:
      quit_ = true;
      return;
    case K::Resized:
      if (observer_) observer_->resized(e.x, e.y);
      return;
    case K::Exposed:
      return;
    case K::Hidden:
    case K::Shown:
    case K::FocusLost:
    case K::FocusGained:
      lifecycle_.handleEvent(e);
      return;
    case K::KeyDown:
    case K::KeyUp:
      lifecycle_.handleEvent(e);
      if (std::optional<KeyPress> press = keyPressOf(e); press && onKeyPress) {
        if (observer_) observer_->key(*press);
        onKeyPress(*press);
      }
      return;
    case K::PointerMove:
      std::tie(cursorX_, cursorY_) = window_.windowToStage(e.x, e.y);
      cursorKnown_ = true;
      if (observer_ && e.leftHeld) observer_->pointer(HostInputObserver::Pointer::Move, cursorX_, cursorY_);
      window_.pointCursorAt(stage, cursorX_, cursorY_);
      return;
    case K::PointerDown:
    case K::PointerUp: {
      if (e.button != 1) return;
      auto [x, y] = window_.windowToStage(e.x, e.y);
      bool down = e.kind == K::PointerDown;
      using P = HostInputObserver::Pointer;
      if (observer_) observer_->pointer(down ? P::Down : P::Up, x, y);
      if (down)
        stage.pointerDown(x, y);
      else
        stage.pointerUp(x, y);
      return;
    }
  }
}

void DesktopLoop::run(Stage& stage, const std::function<void(Stage&)>& afterStep) {
  uint64_t last = monotonicMs();
  while (!quit_ && !lifecycle_.exitRequested()) {
    WindowEvent e;
    while (!quit_ && window_.nextEvent(&e)) handle(e, stage);
    if (quitSignalled()) quit_ = true;
    if (quit_ || lifecycle_.exitRequested()) break;

    uint64_t now = monotonicMs();
    int64_t step = std::min<int64_t>(static_cast<int64_t>(now - last), kMaxStepMs);
    last = now;
    if (step > 0) stage.advance(step);
    if (afterStep) afterStep(stage);
    if (networkWatch_.due(now)) network_.poll();
    if (lifecycle_.keepsAwake()) window_.holdScreenSaverOff();
    // The picture under a still pointer can change too (a button appears beneath it).
    if (window_.present(stage) && cursorKnown_) window_.pointCursorAt(stage, cursorX_, cursorY_);
    lifecycle_.firstFrameShown();

    // Asleep until a timer is due, the next frame tick while something moves, or an event comes (a
    // network change among them); without the kernel's announcements the network is looked at on a timer
    // whatever else happens.
    int64_t wait = stage.msUntilDue();
    if (wait < 0) wait = kMaxStepMs;
    // Measuring what a frame costs: every frame tick is drawn, so the loop wakes for each.
    if (window_.redrawsEveryFrame())
      wait = std::min(wait, (stage.frameTicks() + 1) * 1000 / stage.fps() - stage.now());
    if (int64_t network = networkWatch_.msUntilDue(monotonicMs()); network >= 0)
      wait = std::min(wait, network);
    if (wait > 0 && !quit_) window_.wait(static_cast<int>(std::min<int64_t>(wait, kMaxStepMs)));
  }
}

}  // namespace er
