#pragma once
// The keys of play without a pointer, as every host delivers them (the window's SDL keys, the page's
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

}  // namespace er
