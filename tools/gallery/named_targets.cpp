#include "tools/gallery/named_targets.h"

#include "app/driver/clip_path.h"
#include "shell/names.h"
#include "tools/gallery/tap_targets.h"

namespace er {

namespace {

// A board's view m<k>: its holder has the zoom button d<k> that opens it.
bool isView(const Clip& c) {
  const std::string& n = c.name();
  return n.size() > 1 && n[0] == 'm' && c.parent() && c.parent()->child("d" + n.substr(1));
}

// Every clue picture in sight (a child named "clue") that the table does not say in words, and every view
// of a board in sight without a name.
void unnamedPictures(const Clip& c, std::vector<std::string>& faults) {
  if (!c.visible) return;
  if (c.name() == "clue" && nameOf(c).empty())
    faults.push_back("clue picture " + pathOf(c) + " (" + c.className() + ") has no words for what it shows");
  if (isView(c) && nameOf(c).empty())
    faults.push_back("view " + pathOf(c) + " (" + c.className() + " of " + c.parent()->className() +
                     ") has no name");
  for (const ClipPtr& k : c.children()) unnamedPictures(*k, faults);
}

}  // namespace

std::vector<std::string> nameFaults(Stage& stage) {
  std::vector<std::string> faults;
  unnamedPictures(stage.root(), faults);
  for (const TapTarget& t : tapTargets(stage)) {
    if (!nameOf(*t.clip).empty()) continue;
    const Clip* holder = t.clip->parent();
    faults.push_back("tap target " + pathOf(*t.clip) + " (" + t.clip->className() + ", held by " +
                     (holder ? holder->className() : std::string("nothing")) + ") has no name");
  }
  return faults;
}

}  // namespace er
