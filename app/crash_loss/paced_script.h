#pragma once
// A driver script played at a player's pace: a script of taps runs its actions back to back, in no time
// at all, while a player takes a moment to look and reach between two of them.
#include <string>
#include <vector>

namespace er::crashloss {

// The script with `wait PACE` before every action (a tap, a press or release, a selection, the back
// key); every other line as it was. Line numbers change; `origin` (when given) receives, for each line
// of the result, the 1-based number of the line it came from.
std::vector<std::string> paced(const std::vector<std::string>& lines, int paceMs,
                               std::vector<int>* origin = nullptr);

}  // namespace er::crashloss
