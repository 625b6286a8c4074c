#pragma once
// The message overlay `panel1` on the root and the hint buttons that open its messages.
#include <string>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace er {

// The frames of `panel1`: 1 shows no message, 2..kLastMessage one message each.
inline constexpr int kNoMessage = 1;
inline constexpr int kLastMessage = 38;

// Jumps `panel1` of `from`'s stage to `frame` and stops there; no sound, the gate stays as it is. The
// use spots that answer a wrong tap with a message call this too.
void showMessage(const Clip& from, int frame);

// The text of message `frame` from the authoring data; empty for a frame without one.
const std::string& messageText(int frame);
const std::string& messageTitle(int frame);

// The overlay and its close control.
void registerMessageOverlay(Stage& stage);
// The overlay, its close control and the 34 hint buttons.
void registerHints(Stage& stage);

}  // namespace er
