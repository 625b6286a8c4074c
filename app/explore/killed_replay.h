#pragma once
// A driver script played with the app killed and continued again and again: after every `every`
// steps, at the first line where the game rests (the gate open, no icon selected), the app goes to the
// background and is killed; relaunched on its file store, the player continues, and the continued game
// must hold the saved record as it went away and show the same screen before the script goes on.
#include <iosfwd>
#include <string>
#include <vector>

namespace er::explore {

// Returns 0 when every line ran and every continue matched, 1 otherwise (with the reason on `err`).
int replayWithKills(const std::vector<std::string>& lines, int every, std::ostream& out, std::ostream& err);

}  // namespace er::explore
