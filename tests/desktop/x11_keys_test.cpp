/*
 * Checks how X11 key events become the game's keys and its back key. The events are built by hand,
 * each with a symbol for the plain level and one for the shifted level, so no display is needed.
 * keyPressOf returns an empty optional both for keys the game does not take and for events that
 * are not keys. Escape is one of those keys, and isBackKey recognises it separately.
 */
#include "runtime/backends/desktop/x11_keys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace er {
namespace {

using K = WindowEvent::Kind;

// A shifted symbol of 0 means the key has none.
WindowEvent key(unsigned long sym, unsigned long shifted = 0, K kind = K::KeyDown) {
  return WindowEvent{.kind = kind, .keysym = sym, .shiftedKeysym = shifted};
}

TEST(X11KeysTest, TheKeysOfPlayWithoutAPointer) {
  struct Case {
    unsigned long sym, shifted;
    std::optional<Key> key;
  } cases[] = {
      {XK_Tab, XK_ISO_Left_Tab, Key::Tab},
      {XK_Return, 0, Key::Enter},
      {XK_KP_Enter, 0, Key::Enter},
      {XK_space, 0, Key::Space},
      {XK_1, XK_exclam, Key::Digit1},
      {XK_6, XK_asciicircum, Key::Digit6},
      {XK_7, XK_ampersand, std::nullopt},
      // The keypad's digits, Num Lock off (the first level) or on (the second).
      {XK_KP_End, XK_KP_1, Key::Digit1},
      {XK_KP_Down, XK_KP_2, Key::Digit2},
      {XK_KP_Next, XK_KP_3, Key::Digit3},
      {XK_KP_Left, XK_KP_4, Key::Digit4},
      {XK_KP_Begin, XK_KP_5, Key::Digit5},
      {XK_KP_Right, XK_KP_6, Key::Digit6},
      {XK_KP_Home, XK_KP_7, std::nullopt},
      // A French layout's digit row: a sign first, the digit shifted.
      {XK_ampersand, XK_1, Key::Digit1},
      {XK_minus, XK_6, Key::Digit6},
      {XK_Prior, 0, Key::PageUp},
      {XK_Next, 0, Key::PageDown},
      {XK_Left, 0, Key::Left},
      {XK_Right, 0, Key::Right},
      {XK_Up, 0, Key::Up},
      {XK_Down, 0, Key::Down},
      {XK_Escape, 0, std::nullopt},
      {XK_a, XK_A, std::nullopt},
  };
  for (const Case& c : cases) {
    // The digit may sit on either level: XK_1 with XK_exclam gives Digit1, and so does
    // XK_ampersand with XK_1. Digits end at 6, so XK_7 gives nothing.
    std::optional<KeyPress> press = keyPressOf(key(c.sym, c.shifted));
    EXPECT_EQ(press.has_value(), c.key.has_value()) << std::hex << c.sym;
    // The keys are compared only when both exist; a mismatch in presence has already been reported
    // above.
    if (press && c.key) {
      EXPECT_EQ(press->key, *c.key) << std::hex << c.sym;
    }
  }
}

TEST(X11KeysTest, UpShiftAndRepeatCarryOverAndOtherEventsAreNoKeys) {
  WindowEvent down = key(XK_Tab);
  down.shift = true, down.repeat = true;
  std::optional<KeyPress> press = keyPressOf(down);
  ASSERT_TRUE(press);
  EXPECT_TRUE(press->down);
  EXPECT_TRUE(press->shift);
  EXPECT_TRUE(press->repeat);
  EXPECT_STREQ(nameOf(*press), "Shift+Tab");
  // A release still yields a press, told apart only by down being false.
  press = keyPressOf(key(XK_space, 0, K::KeyUp));
  ASSERT_TRUE(press);
  EXPECT_FALSE(press->down);
  EXPECT_FALSE(keyPressOf(WindowEvent{.kind = K::PointerDown}));
  // The event carries Return's symbol but is not a key event, so its kind must decide before its
  // symbol does.
  EXPECT_FALSE(keyPressOf(key(XK_Return, 0, K::FocusLost)));
}

TEST(X11KeysTest, EscapeAndTheBackKeyAreTheBackKey) {
  EXPECT_TRUE(isBackKey(key(XK_Escape)));
  EXPECT_TRUE(isBackKey(key(XF86XK_Back)));
  EXPECT_FALSE(isBackKey(key(XK_BackSpace)));
}

}  // namespace
}  // namespace er
