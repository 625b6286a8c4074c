#include "app/gallery/named_targets.h"

#include "app/driver/clip_path.h"
#include "app/gallery/tap_targets.h"
#include "shell/names.h"

namespace er {

namespace {

// Every clue picture in sight (a child named "clue") that the table does not say in words.
void unnamedClues(const Clip& c, std::vector<std::string>& faults) {
  if (!c.visible) return;
  if (c.name() == "clue" && nameOf(c).empty())
    faults.push_back("clue picture " + pathOf(c) + " (" + c.className() + ") has no words for what it shows");
  for (const ClipPtr& k : c.children()) unnamedClues(*k, faults);
}

}  // namespace

std::vector<std::string> nameFaults(Stage& stage) {
  std::vector<std::string> faults;
  unnamedClues(stage.root(), faults);
  for (const TapTarget& t : tapTargets(stage)) {
    if (!nameOf(*t.clip).empty()) continue;
    const Clip* holder = t.clip->parent();
    faults.push_back("tap target " + pathOf(*t.clip) + " (" + t.clip->className() + ", held by " +
                     (holder ? holder->className() : std::string("nothing")) + ") has no name");
  }
  return faults;
}

}  // namespace er
