#pragma once
// How a player who has read a puzzle's clue solves its face: the next taps, worked out from the tables
// the clue pictures are drawn from and from the face as it shows now. One row per kind of face.
#include <optional>
#include <vector>

#include "app/explore/actions.h"

namespace er::explore {

// The next step towards the solution of a face on screen whose clue has been seen, or nothing when no
// such face shows (or it cannot be solved from where it stands, like a dial turned past its symbol).
std::optional<Action> solutionStep(Stage& stage, const MyVar& my, const std::vector<Control>& reachable);

// The clip is a puzzle face that the clue tables solve.
bool isPuzzleFace(const Clip& clip);

}  // namespace er::explore
