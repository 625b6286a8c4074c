#pragma once
// What is open over the game, one level above another: an outside service's screen, a message, the menu,
// a close-up, a puzzle's close-up, a view. Escape on the desktop and the back gesture in the browser close
// the topmost open level, as a tap on its own close control would, and nothing more: with nothing open
// they do nothing, and they never leave the game. Each family that owns a level says where that level's
// close control is while it is open. Which open level is topmost is what is drawn on top (a menu opened
// over a message lies above it); the assembly's list, from the top down, decides between levels drawn
// as one.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/stage.h"

namespace er {

// A level as its family sees it now: open or not, and the close control a player would tap (null when
// the open level has none of its own, and then nothing closes it from outside).
struct OpenLevel {
  bool open = false;
  Clip* control = nullptr;
  Clip* holder = nullptr;  // what the level draws; its place in the drawing order ranks the level
};

class TopLevels {
 public:
  using Finder = std::function<OpenLevel(Stage&)>;

  // The next level down.
  void add(std::string name, Finder finder) { levels_.push_back({std::move(name), std::move(finder)}); }

  // Taps the close control of the topmost open level through the stage's hit testing, so the input gate
  // and whatever lies over the control apply as they would to a finger; returns that level's name, or ""
  // when nothing is open. An open level whose control cannot be reached stays open, and so does
  // everything below it.
  std::string closeTopLevel(Stage& stage) const;

  // The topmost open level with its name; an empty name and a closed level when nothing is open.
  std::pair<std::string, OpenLevel> topLevel(Stage& stage) const;

 private:
  std::vector<std::pair<std::string, Finder>> levels_;
};

// The topmost clip on stage, in drawing order, named `name`, shown (it and every holder visible), in
// button mode and whose holder `owns` says belongs to the family asking. Null when there is none.
Clip* topmostControl(Stage& stage, const std::string& name, const std::function<bool(const Clip&)>& owns);

// The level of a clip that is open while `open` holds, closed by its child `control` when that is shown.
OpenLevel levelOf(bool open, Clip* holder, const char* control);

// The level whose close control is `control` (null: none open), drawn as the control's holder.
OpenLevel levelAt(Clip* control);

}  // namespace er
