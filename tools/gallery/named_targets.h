#pragma once
// Finds what a player who cannot see the screen would meet without a name: every tap target, every view
// of a board and every clue picture on the screen as it stands needs one in the names table
// (shell/names.h).
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace er {

// One line per tap target (tap_targets.h) and per view in sight that the names table does not name, and
// per clue picture in sight whose words are missing.
std::vector<std::string> nameFaults(Stage& stage);

}  // namespace er
