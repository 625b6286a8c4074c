#pragma once
// What a player could do on the screen as it stands, read from the display tree and the strip: every
// control in button mode that the pointer reaches at its centre, every held item selected, and every
// held item tried on every place in sight that takes a tap. Each action is written as driver lines, so
// a run is its own replayable script.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/stage.h"
#include "state/my_var.h"

namespace er::explore {

// A use (an item tried on a place) is offered for every held item on every place, and only one action
// of a screen is taken: its name and lines are made when asked for (keyOf, linesOf), from its item and
// its place's tap line.
struct Action {
  std::string key{};                 // names the action within one state, for "tried already"; a use's: keyOf
  std::vector<std::string> lines{};  // the driver commands that perform it; a use's: linesOf
  int item = 0;                      // the item selected (a select or a use); 0 for a tap
  bool use = false;                  // an item tried on a place (lines: its select, then the place's tap)
  // A use: its place, by tap line and by how it looks now (an item is tried again on a new look), as
  // RouteMemory's memo of the place (placeMemo). Hashed once per place, not once per item.
  uint64_t place = 0;
  std::string placeTap{};  // a use: its place's tap line
};

// The action's name and its driver commands.
std::string keyOf(const Action& a);
std::vector<std::string> linesOf(const Action& a);

// A control the pointer reaches: visible with all its holders, in button mode, listening for a press
// or a click, and hit (itself or a clip inside it) at the centre of its visible area.
struct Control {
  Clip* clip = nullptr;
  std::string tapLine;    // `tap PATH`, or `tap-at X Y` when no path names the clip alone
  bool usePlace = false;  // a place where a selected item may be tried
  std::string look{};     // a place's frames and shown parts, in short; empty for a puzzle's pieces
};

std::vector<Control> reachableControls(Stage& stage);

// The held items a player can select: the strip's page buttons are in reach of the pointer (nothing
// covers them), so `select` can page it, and the item's icon has landed in the strip's column (a newly
// taken item flies there first). In the strip's order.
std::vector<int> itemsInStrip(Stage& stage, const MyVar& my);

// The actions of this screen, with `items` selected and tried on its places. Controls that leave the
// game (the rating page, the outside offers, the app's exit, a new game) are not offered: a run plays one
// game to its end.
std::vector<Action> possibleActions(const std::vector<Control>& controls, const std::vector<int>& items);

}  // namespace er::explore
