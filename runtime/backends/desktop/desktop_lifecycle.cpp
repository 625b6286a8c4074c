/*
 * Turns window events into calls of the back-key handler and the front handlers. Focus and
 * visibility events end in setInFront, which compares with the stored state so that only a real
 * transition calls out.
 */
#include "runtime/backends/desktop/desktop_lifecycle.h"

#include "runtime/backends/desktop/x11_keys.h"

namespace er {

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

void DesktopLifecycle::handleEvent(const WindowEvent& e) {
  using K = WindowEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
      // A held key sends repeats; just the first press counts.
      if (!e.repeat && isBackKey(e) && onKey_) onKey_(kBackKey);
      break;
    case K::FocusLost:
    case K::Hidden:
      setInFront(false);
      break;
    case K::FocusGained:
    case K::Shown:
      setInFront(true);
      break;
    default:
      break;
  }
}

void DesktopLifecycle::setInFront(bool on) {
  // inFront_ starts true, so a new window's FocusGained runs nothing, while Hidden then FocusLost
  // runs onDeactivate_ once.
  if (on == inFront_) return;
  inFront_ = on;
  // Copied first: a handler may replace itself.
  auto handler = on ? onActivate_ : onDeactivate_;
  if (handler) handler();
}

}  // namespace er
