#pragma once
// The keys of play without a pointer, as every host delivers them (the window's X keys, the page's
// keydown and keyup, the driver's `key NAME`). Escape is not among them: it stays the lifecycle's back key.
namespace er {

enum class Key {
  Tab,  // with shift: backwards
  Enter,
  Space,  // held: the single switch scans; released: taps
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  PageUp,
  PageDown,
  Left,
  Right,
  Up,
  Down,
};

struct KeyPress {
  Key key = Key::Tab;
  bool down = true;     // false: the key came up
  bool shift = false;   // shift was held
  bool repeat = false;  // the host's auto-repeat of a held key
};

// The keys' names in scripts: the driver reads them, a recording writes them.
struct KeyName {
  const char* name;
  Key key;
  bool shift = false;
};
inline constexpr KeyName kKeyNames[] = {
    {"Tab", Key::Tab},       {"Shift+Tab", Key::Tab, true},
    {"Enter", Key::Enter},   {"Space", Key::Space},
    {"1", Key::Digit1},      {"2", Key::Digit2},
    {"3", Key::Digit3},      {"4", Key::Digit4},
    {"5", Key::Digit5},      {"6", Key::Digit6},
    {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
    {"Left", Key::Left},     {"Right", Key::Right},
    {"Up", Key::Up},         {"Down", Key::Down},
};

// Shift matters only to Tab.
inline const char* nameOf(const KeyPress& press) {
  for (const KeyName& k : kKeyNames)
    if (k.key == press.key && (k.key != Key::Tab || k.shift == press.shift)) return k.name;
  return "";
}

}  // namespace er
