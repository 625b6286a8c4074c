#pragma once
// The window's keys for play without a pointer: X keysyms to the game's keys. Escape is not one of
// them; it reaches the game as the lifecycle's back key.
#include <optional>

#include "runtime/backends/desktop/window_event.h"
#include "runtime/keys.h"

namespace er {

// The key of a key-down or key-up event (the keypad's digits and Enter as the main ones, with Num Lock
// on or off; a digit key whose first level is another sign, as on a French layout, by its second);
// none for any other key or event.
std::optional<KeyPress> keyPressOf(const WindowEvent& e);

// Escape, or the back key some keyboards and remote controls have.
bool isBackKey(const WindowEvent& e);

}  // namespace er
