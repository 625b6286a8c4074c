// Where the strip is, for play by keys: the scroller `pannals`, whose Up_Arr pages onward to later items
// and Down_Arr back, and the icons md<k> of its content.
#include "inventory/inventory.h"
#include "shell/context.h"

namespace er {

Clip* Inventory::stripClip() { return ctx_.root().child("pannals"); }

Clip* Inventory::pageControl(bool onward) {
  Clip* strip = stripClip();
  return strip ? strip->child(onward ? "Up_Arr" : "Down_Arr") : nullptr;
}

bool Inventory::isItemIcon(const Clip& clip) const {
  const Clip* content = clip.parent();
  return iconId(clip) > 0 && content && content->name() == "content" && content->parent() &&
         content->parent()->name() == "pannals";
}

}  // namespace er
