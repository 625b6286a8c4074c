#pragma once
// The message overlay `panel1` on the root and the hint buttons that open its messages.
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "state/my_var.h"

namespace er {

class Context;

// The frames of `panel1`: 1 shows no message, 2..kLastMessage one message each.
inline constexpr int kNoMessage = 1;
inline constexpr int kLastMessage = 38;

// Jumps the root's `panel1` to `frame` and stops there; no sound, the gate stays as it is. The
// use spots that answer a wrong tap with a message call this too.
void showMessage(Context& ctx, int frame);

// The text of message `frame` from the authoring data (a hint's first step); empty for a frame without
// one.
const std::string& messageText(int frame);
const std::string& messageTitle(int frame);
// A hint's texts, one per step of its place (hint_steps_table.h); empty for other messages.
const std::vector<std::string>& messageSteps(int frame);
// What a hint says once its place holds nothing more to take, use or solve.
const std::string& nothingMoreText();

// What message `frame` says with the record as it stands: for a hint, the text of the next step of its
// place, or nothingMoreText() once the place is done; for any other message its text.
std::string currentMessageText(const MyVar& my, int frame);

// The overlay and its close control.
void registerMessageOverlay(Stage& stage, Context& ctx);
// The overlay, its close control and the 34 hint buttons.
void registerHints(Stage& stage, Context& ctx);

}  // namespace er
