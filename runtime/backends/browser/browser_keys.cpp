/*
 * Turns a browser key event into a KeyPress by searching a fixed table; a key without a row gives
 * nullopt, which leaves it to the page.
 */
#include "runtime/backends/browser/browser_keys.h"

#include <string_view>

namespace er {

namespace {

struct NamedKey {
  std::string_view name;  // KeyboardEvent.key
  Key key;
};
// Names match exactly and stand for the character typed, not the physical key: Shift+1 on a US
// layout sends "!", which finds no row.
constexpr NamedKey kKeys[] = {
    {"Tab", Key::Tab},          {"Enter", Key::Enter},       {" ", Key::Space},
    {"1", Key::Digit1},         {"2", Key::Digit2},          {"3", Key::Digit3},
    {"4", Key::Digit4},         {"5", Key::Digit5},          {"6", Key::Digit6},
    {"PageUp", Key::PageUp},    {"PageDown", Key::PageDown}, {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},        {"ArrowDown", Key::Down},
};

}  // namespace

std::optional<KeyPress> keyPressOf(int type, const EmscriptenKeyboardEvent& e) {
  if (type != EMSCRIPTEN_EVENT_KEYDOWN && type != EMSCRIPTEN_EVENT_KEYUP) return std::nullopt;
  std::string_view name(e.key);
  for (const NamedKey& k : kKeys)
    if (k.name == name)
      return KeyPress{.key = k.key,
                      .down = type == EMSCRIPTEN_EVENT_KEYDOWN,
                      .shift = e.shiftKey != 0,
                      .repeat = e.repeat != 0};
  return std::nullopt;
}

}  // namespace er
