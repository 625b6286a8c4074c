#pragma once
// What must hold in every state the game can reach, whatever the player did or the save held: the
// checks of the monkey and of the store fuzzer. Each broken rule is one line of text.
#include <string>
#include <vector>

#include "app/session.h"

namespace er {

// At most one icon selected; the inventory order (the record's and the root's) holds ids from 1 to 63,
// each once; every list and counter the load checks is in a shape a save may hold (save_check.h); the
// flag and membership lists keep their "" at index 0; no content error was met.
std::vector<std::string> brokenInvariants(Session& session);

}  // namespace er
