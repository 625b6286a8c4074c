#pragma once
// The window's keys for play without a pointer: SDL key events to the game's keys. Escape is not one of
// them; it reaches the game as the lifecycle's back key.
#include <SDL.h>

#include <optional>

#include "runtime/keys.h"

namespace er {

// The key of a key-down or key-up event (the keypad's digits and Enter as the main ones); none for any
// other key or event.
std::optional<KeyPress> keyPressOf(const SDL_Event& e);

}  // namespace er
