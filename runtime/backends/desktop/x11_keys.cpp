/*
 * Translates the X keysyms of a window event into the game's keys, and recognises the back key
 * apart from them. A key event is looked up by its plain keysym first and by its shifted one only
 * as a fallback for digits; nothing is kept between calls.
 */
#include "runtime/backends/desktop/x11_keys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace er {

namespace {

std::optional<Key> keyOf(unsigned long sym) {
  switch (sym) {
    case XK_Tab:
    case XK_ISO_Left_Tab:
      return Key::Tab;
    case XK_Return:
    case XK_KP_Enter:
      return Key::Enter;
    case XK_space:
      return Key::Space;
    case XK_1:
    case XK_KP_1:
    // With Num Lock off the keypad's 1 arrives as XK_KP_End.
    case XK_KP_End:
      return Key::Digit1;
    case XK_2:
    case XK_KP_2:
    case XK_KP_Down:
      return Key::Digit2;
    case XK_3:
    case XK_KP_3:
    case XK_KP_Next:
      return Key::Digit3;
    case XK_4:
    case XK_KP_4:
    case XK_KP_Left:
      return Key::Digit4;
    case XK_5:
    case XK_KP_5:
    case XK_KP_Begin:
      return Key::Digit5;
    case XK_6:
    case XK_KP_6:
    case XK_KP_Right:
      return Key::Digit6;
    case XK_Prior:
      return Key::PageUp;
    case XK_Next:
      return Key::PageDown;
    case XK_Left:
      return Key::Left;
    case XK_Right:
      return Key::Right;
    case XK_Up:
      return Key::Up;
    case XK_Down:
      return Key::Down;
    default:
      return std::nullopt;
  }
}

// Covers just the digits keyOf maps; their keysyms are consecutive.
bool isDigit(unsigned long sym) { return sym >= XK_1 && sym <= XK_6; }

}  // namespace

std::optional<KeyPress> keyPressOf(const WindowEvent& e) {
  if (e.kind != WindowEvent::Kind::KeyDown && e.kind != WindowEvent::Kind::KeyUp) return std::nullopt;
  std::optional<Key> key = keyOf(e.keysym);
  // A French layout's 1 key gives ampersand plain and XK_1 shifted, so it becomes Digit1.
  if (!key && isDigit(e.shiftedKeysym)) key = keyOf(e.shiftedKeysym);
  if (!key) return std::nullopt;
  return KeyPress{
      .key = *key, .down = e.kind == WindowEvent::Kind::KeyDown, .shift = e.shift, .repeat = e.repeat};
}

// The event's kind is not checked, so a release matches too.
bool isBackKey(const WindowEvent& e) { return e.keysym == XK_Escape || e.keysym == XF86XK_Back; }

}  // namespace er
