/*
 * Paces a script's frames against the real clock. Each show() first drains the window's events,
 * then waits until the previous picture has been up long enough, presents the stage and notes both
 * clocks for the next call. Once closed_ is set it stays set, and show() returns at once.
 */
#include "app/window_presenter.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "runtime/backends/desktop/desktop_loop.h"
#include "runtime/backends/desktop/loop_wake.h"
#include "runtime/backends/desktop/x11_window.h"

namespace er {

std::unique_ptr<WindowPresenter> WindowPresenter::open(std::string* error) {
  auto display = X11Display::connect(error);
  if (!display) return nullptr;
  auto window = X11Window::open(std::move(display), "Eleven Rooms (script)", 800, 480, error);
  if (!window) return nullptr;
  return std::unique_ptr<WindowPresenter>(new WindowPresenter(std::move(window)));
}

WindowPresenter::WindowPresenter(std::unique_ptr<X11Window> window) : window_(std::move(window)) {}

WindowPresenter::~WindowPresenter() = default;

void WindowPresenter::show(const Stage& stage) {
  if (closed_) return;
  WindowEvent e;
  while (window_->nextEvent(&e))
    if (e.kind == WindowEvent::Kind::Close) closed_ = true;
  if (quitSignalled()) closed_ = true;
  if (closed_) return;
  // Hold the previous picture for as long as the script's clock moved since.
  if (shownAt_ >= 0) {
    // Shown at stage time 1000 and real time 5000, a stage now at 1034 is due at 5034; at 5010
    // that leaves a 24 ms sleep. A single wait stops at 1000 ms.
    uint64_t due = realAt_ + static_cast<uint64_t>(std::max<int64_t>(0, stage.now() - shownAt_));
    uint64_t now = monotonicMs();
    if (due > now)
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<uint64_t>(due - now, 1000)));
  }
  window_->present(stage);
  shownAt_ = stage.now();
  realAt_ = monotonicMs();
}

}  // namespace er
