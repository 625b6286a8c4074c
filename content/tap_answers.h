#pragma once
// The answer of a thing drawn as usable to a tap that no control takes (the stage's unclaimed tap): its
// picture wobbles a moment and comes back. No state, no gate, no sound, no listener or button mode.
#include "runtime/clip.h"
#include "shell/shakes.h"

namespace er {

void answerUnclaimedTap(Shakes& shakes, Clip& target);

}  // namespace er
