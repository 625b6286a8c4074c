#pragma once
// Finds text that a player could not read cleanly on the screen as it stands: two texts whose ink meets,
// a text that runs over the edge of a picture it does not belong to, and a text too small to read.
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace er {

// The least font size a player reads on the stage: 11 CSS px on a phone 390 px high.
constexpr double kLeastTextPx = 14;

// One line per fault, naming the texts and the pictures by their clips' paths; empty when the screen
// reads cleanly. Text is laid out in stage units, so one stage size stands for every window size.
std::vector<std::string> textFaults(const Stage& stage);

}  // namespace er
