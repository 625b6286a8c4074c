/*
 * Turns SDL key and window events into calls of the registered handlers, and passes screen saver
 * requests straight to SDL. handleEvent sorts the events, and setInFront compares each window
 * report with inFront_ to find the real transitions.
 */
#include "runtime/backends/desktop/desktop_lifecycle.h"

#include <SDL_video.h>

namespace er {

void DesktopLifecycle::keepAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

std::string DesktopLifecycle::architecture() const {
#if defined(__x86_64__) || defined(_M_X64)
  return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
  return "x86";
#elif defined(__aarch64__) || defined(__arm__) || defined(_M_ARM) || defined(_M_ARM64)
  return "ARM";
#elif defined(__riscv)
  return "RISC-V";
#elif defined(__powerpc__) || defined(__powerpc64__)
  return "PowerPC";
#else
  return "unknown";
#endif
}

void DesktopLifecycle::handleEvent(const SDL_Event& e) {
  // Holding Escape down makes SDL send further key-down events marked as repeats; skipping them
  // gives one kBackKey per press.
  if (e.type == SDL_KEYDOWN && !e.key.repeat) {
    SDL_Keycode key = e.key.keysym.sym;
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && onKey_) onKey_(kBackKey);
    return;
  }
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      setInFront(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      setInFront(true);
      break;
    default:
      break;
  }
}

void DesktopLifecycle::setInFront(bool on) {
  if (on == inFront_) return;
  // Set before the handler runs, so a handler that asks inFront() sees the new state and a nested
  // report of it ends above.
  inFront_ = on;
  // Copied first: a handler may replace itself.
  auto handler = on ? onActivate_ : onDeactivate_;
  if (handler) handler();
}

}  // namespace er
