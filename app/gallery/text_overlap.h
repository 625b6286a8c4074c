#pragma once
// Finds text that a player could not read cleanly on the screen as it stands: two texts whose ink meets,
// and a text that runs over the edge of a picture it does not belong to.
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace er {

// One line per fault, naming the texts and the pictures by their clips' paths; empty when the screen
// reads cleanly. Text is laid out in stage units, so one stage size stands for every window size.
std::vector<std::string> textFaults(const Stage& stage);

}  // namespace er
