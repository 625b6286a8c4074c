#pragma once
// What every piece of game code can reach: the stage, the host's services and the state record.
#include "runtime/platform.h"
#include "runtime/stage.h"
#include "state/my_var.h"

namespace er {

struct Game {
  Stage& stage;
  Platform platform;  // references to the host's services, copied by value
  MyVar& my;
};

}  // namespace er
