#include "runtime/backends/desktop/desktop_loop.h"

#include <algorithm>
#include <tuple>

#include "runtime/backends/desktop/sdl_keys.h"

namespace er {

bool startSdlVideo(std::string* error) {
  // A mouse click is one tap: it must not come a second time as a touch. The environment still wins
  // (SDL_MOUSE_TOUCH_EVENTS=1 drives the touch path with a mouse, for testing); the loop then drops the
  // mouse copy.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A touch also moves the system pointer, so the cursor follows the finger; the mouse events SDL makes
  // from it carry SDL_TOUCH_MOUSEID and are dropped, so a tap is not doubled either.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot start the display: ") + SDL_GetError();
    return false;
  }
  // With no display SDL falls back to drivers that show nothing, and the game would run unseen and
  // unreachable. Those count as no display unless asked for by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    if (error) *error = "no display to open a window on";
    SDL_Quit();
    return false;
  }
  return true;
}

DesktopLoop::DesktopLoop(SdlWindow& window, DesktopLifecycle& lifecycle, LinuxNetwork& network)
    : window_(window),
      lifecycle_(lifecycle),
      network_(network),
      mouseAsTouch_(SDL_GetHintBoolean(SDL_HINT_MOUSE_TOUCH_EVENTS, SDL_FALSE)),
      networkWoke_(SDL_RegisterEvents(1)),
      networkWatch_([type = networkWoke_] {
        // Only to end the loop's wait: the watch itself holds that a change came.
        if (type == static_cast<Uint32>(-1)) return;
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
      }) {}

void DesktopLoop::handle(const SDL_Event& e, Stage& stage) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && observer_)
        observer_->resized(e.window.data1, e.window.data2);
      window_.handleEvent(e);
      lifecycle_.handleEvent(e);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      lifecycle_.handleEvent(e);
      if (std::optional<KeyPress> press = keyPressOf(e); press && onKeyPress) onKeyPress(*press);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      std::tie(cursorX_, cursorY_) = window_.windowToStage(e.motion.x, e.motion.y);
      cursorKnown_ = true;
      if (observer_ && (e.motion.state & SDL_BUTTON_LMASK) && !mouseAsTouch_)
        observer_->pointer(HostInputObserver::Pointer::Move, cursorX_, cursorY_);
      window_.pointCursorAt(stage, cursorX_, cursorY_);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || mouseAsTouch_ || e.button.button != SDL_BUTTON_LEFT) return;
      auto [x, y] = window_.windowToStage(e.button.x, e.button.y);
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      using P = HostInputObserver::Pointer;
      if (observer_) observer_->pointer(down ? P::Down : P::Up, x, y);
      if (down)
        stage.pointerDown(x, y);
      else
        stage.pointerUp(x, y);
      return;
    }
    case SDL_FINGERDOWN: {
      // One finger plays; others touching meanwhile are ignored, as a single pointer would be.
      if (fingerDown_) return;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      auto [x, y] = window_.fingerToStage(e.tfinger.x, e.tfinger.y);
      if (observer_) observer_->pointer(HostInputObserver::Pointer::Down, x, y);
      stage.pointerDown(x, y);
      return;
    }
    case SDL_FINGERMOTION: {
      if (!fingerDown_ || e.tfinger.fingerId != finger_ || !observer_) return;
      auto [x, y] = window_.fingerToStage(e.tfinger.x, e.tfinger.y);
      observer_->pointer(HostInputObserver::Pointer::Move, x, y);
      return;
    }
    case SDL_FINGERUP: {
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return;
      fingerDown_ = false;
      auto [x, y] = window_.fingerToStage(e.tfinger.x, e.tfinger.y);
      if (observer_) observer_->pointer(HostInputObserver::Pointer::Up, x, y);
      stage.pointerUp(x, y);
      return;
    }
    default:
      return;
  }
}

void DesktopLoop::run(Stage& stage, const std::function<void(Stage&)>& afterStep) {
  uint64_t last = SDL_GetTicks64();
  while (!quit_ && !lifecycle_.exitRequested()) {
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle(e, stage);
    if (quit_ || lifecycle_.exitRequested()) break;

    uint64_t now = SDL_GetTicks64();
    int64_t step = std::min<int64_t>(static_cast<int64_t>(now - last), kMaxStepMs);
    last = now;
    if (step > 0) stage.advance(step);
    if (afterStep) afterStep(stage);
    if (networkWatch_.due(now)) network_.poll();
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
    if (int64_t network = networkWatch_.msUntilDue(SDL_GetTicks64()); network >= 0)
      wait = std::min(wait, network);
    if (wait > 0 && !quit_ && SDL_WaitEventTimeout(&e, static_cast<int>(std::min<int64_t>(wait, kMaxStepMs))))
      handle(e, stage);
  }
}

}  // namespace er
