/*
 * Turns an SDL keyboard event into the game's KeyPress in two steps: keyPressOf rejects other
 * events and reads the modifier and repeat flags, and keyOf maps the key code, where no match
 * means the event yields nothing.
 */
#include "runtime/backends/desktop/sdl_keys.h"

namespace er {

namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_1:
    case SDLK_KP_1:
      return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2:
      return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3:
      return Key::Digit3;
    case SDLK_4:
    case SDLK_KP_4:
      return Key::Digit4;
    case SDLK_5:
    case SDLK_KP_5:
      return Key::Digit5;
    case SDLK_6:
    case SDLK_KP_6:
      return Key::Digit6;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<KeyPress> keyPressOf(const SDL_Event& e) {
  // The type is checked first because SDL_Event is a union: e.key holds meaningful data only for
  // keyboard events.
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return std::nullopt;
  std::optional<Key> key = keyOf(e.key.keysym.sym);
  if (!key) return std::nullopt;
  return KeyPress{.key = *key,
                  .down = e.type == SDL_KEYDOWN,
                  .shift = (e.key.keysym.mod & KMOD_SHIFT) != 0,
                  .repeat = e.key.repeat != 0};
}

}  // namespace er
