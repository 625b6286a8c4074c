#pragma once
// What a behaviour on the strip's floor or above is handed when it is built: the game's context and the
// strip. Two references, passed by value.
#include "inventory/inventory.h"
#include "shell/context.h"

namespace er {

struct Parts {
  Context& ctx;
  Inventory& inv;
};

}  // namespace er
