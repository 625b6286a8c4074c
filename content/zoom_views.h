#pragma once
#include "runtime/clip.h"

namespace er {

// The view's own back control: its child Down_btn closes the board's open view (`dfun`).
void wireBackControl(Clip& view);

}  // namespace er
