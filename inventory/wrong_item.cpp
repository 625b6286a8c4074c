/*
 * Looks for the first icon on frame 2 and shakes the picture once for it.
 */
#include "inventory/wrong_item.h"

#include "inventory/inventory.h"
#include "shell/context.h"

namespace er {

void refuseItem(Context& ctx, Inventory& inv, Clip& picture) {
  for (int id = 1; id <= ctx.my().total; ++id)
    if (inv.selected(id)) return ctx.shakes().shake(picture);
}

}  // namespace er
