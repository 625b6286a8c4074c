#pragma once
#include "runtime/clip.h"

namespace er {

class Context;

// The view's own back control: its child Down_btn closes the board's open view (`dfun`).
void wireBackControl(Context& ctx, Clip& view);

}  // namespace er
