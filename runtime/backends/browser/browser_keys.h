#pragma once
// The page's keys for play without a pointer: a keydown or keyup's `key` to the game's keys. Escape is not
// one of them; it reaches the game as the lifecycle's back key.
#include <emscripten/html5.h>

#include <optional>

#include "runtime/keys.h"

namespace er {

// The key of the event (`type` one of EMSCRIPTEN_EVENT_KEYDOWN, _KEYUP); none for any other key.
std::optional<KeyPress> keyPressOf(int type, const EmscriptenKeyboardEvent& e);

}  // namespace er
