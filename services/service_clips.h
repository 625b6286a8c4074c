#pragma once
// Registration of the clip classes of the outside services: the walkthrough dialog, the privacy
// link and the advertisements' readout.
#include "runtime/stage.h"

namespace er {

void registerServiceClips(Stage& stage);

}  // namespace er
