/*
 * Opens an SDL window and draws stages into it at the pace of the script's clock. Once the window
 * is closed, `show` returns at once.
 */
#include "app/window_presenter.h"

#include <SDL.h>

#include "runtime/backends/desktop/desktop_loop.h"
#include "runtime/backends/desktop/sdl_window.h"

namespace er {

std::unique_ptr<WindowPresenter> WindowPresenter::open(std::string* error) {
  if (!startSdlVideo(error)) return nullptr;
  auto window = SdlWindow::open("Eleven Rooms (script)", 800, 480, error);
  if (!window) return nullptr;
  return std::unique_ptr<WindowPresenter>(new WindowPresenter(std::move(window)));
}

WindowPresenter::WindowPresenter(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}

WindowPresenter::~WindowPresenter() {
  // The window has to go while SDL is still running.
  window_.reset();
  SDL_Quit();
}

void WindowPresenter::show(const Stage& stage) {
  if (closed_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closed_ = true;
    window_->handleEvent(e);
  }
  if (closed_) return;
  // Hold the previous picture for as long as the script's clock moved since.
  if (shownAt_ >= 0) {
    // Shown at stage time 100 and tick 5000, a stage now at 134 is due at 5034; at tick 5010 that
    // waits 24 ms. A stage clock that went back adds no wait, and one wait lasts at most a second.
    uint64_t due = realAt_ + static_cast<uint64_t>(std::max<int64_t>(0, stage.now() - shownAt_));
    uint64_t now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(due - now, 1000)));
  }
  window_->present(stage);
  shownAt_ = stage.now();
  realAt_ = SDL_GetTicks64();
}

}  // namespace er
