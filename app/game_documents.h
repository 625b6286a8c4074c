#pragma once
// What every host reads of the game as documents: the state and the display tree as JSON (the driver's
// dumps and the browser's debug hook), and the sound recipes the hosts synthesize.
#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/backends/file/value_json.h"

namespace er {

// {"MyVar": {...every field...}, "Ads": {...every run field...}}
Json stateJson(Session& session);
// The tree from `clip` down: name, class, frame, label, visible, x, y, alpha, text, children.
Json treeJson(const Clip& clip);
// The embedded recipes, or an empty set (and one message) when the build lacks them: the game runs silent.
std::string soundRecipes();
// The names the game's sounds go by, from the same recipes.
std::vector<std::string> soundNames();

}  // namespace er
