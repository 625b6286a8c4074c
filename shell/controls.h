#pragma once
#include "runtime/clip.h"

namespace er {

// Every control that becomes active gets button mode and leaves the keyboard's tab order.
inline void makeButton(Clip& c) {
  c.buttonMode = true;
  c.tabEnabled = false;
}

}  // namespace er
