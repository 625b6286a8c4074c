#pragma once
// Registration of the clip classes of the outside services: the walkthrough dialog, the privacy
// link and the advertisements' readout.
#include "runtime/stage.h"

namespace er {

class Context;

void registerServiceClips(Stage& stage, Context& ctx);

}  // namespace er
