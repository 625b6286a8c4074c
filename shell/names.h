#pragma once
// What each thing of the game is called in the player's words, from the authoring data (assets/names.json,
// and the item names of assets/messages.json): what speech says and what the reading check requires of
// every control on screen.
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace er {

// The name of a clip a player can tap, or of a view or a clue: "" when the data has none. Looked up by
// the clip's holder's class and its own name ("Symbol69_83.m1"), then by its class, then by its own name
// alone (".Left_btn"); a zoom button d<k> is named for the view m<k> it opens, an icon md<N> of the strip
// and a picture of item N lying or held out as a prize (LyingItem<N>, Reward<N>) for item N. "{item N}" in
// a name stands for item N's name. A piece whose picture tells its state (a dial, a tile, a button) has
// what it shows now after its name: "the first dial of the study's box: a square".
std::string nameOf(const Clip& clip);
// The name alone, without what the picture shows now: for a line that says the state in its own words.
std::string plainNameOf(const Clip& clip);
// A content table names the clips of class `holderClass` in the player's words (its row's `what`): a tap
// target they hold that the names table does not name is called that.
void nameByRow(std::string_view holderClass, std::string_view what);
// The clip's name, then what each clue picture it holds on screen (a child named "clue") shows: what a
// player hears when a view or a close-up opens.
std::string nameWithClues(const Clip& clip);
// The name of the scene with the root label `label` ("the entrance hall"); "" for no scene.
std::string sceneName(std::string_view label);
// Item N's name as the strip shows it; "" for an id no item has.
std::string itemName(int id);

}  // namespace er
