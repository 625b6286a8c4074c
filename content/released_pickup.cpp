/*
 * Hides a pickup that ObjArr already records as taken, otherwise wires a press that takes it.
 */
#include "content/released_pickup.h"

#include "content/take.h"
#include "inventory/inventory.h"
#include "shell/controls.h"

namespace er {

void offerPickup(const Parts& p, Clip& pt, int item, const std::string& handler,
                 std::function<void()> afterTake) {
  pt.tabEnabled = false;
  if (isDone(p.ctx.my().ObjArr, item)) {
    pt.visible = false;
    return;
  }
  makeButton(pt);
  pt.on("press", handler, [p, &pt, item, handler, afterTake = std::move(afterTake)] {
    MyVar& my = p.ctx.my();
    // With INVCount 8, a size of 8 passes; 9 returns with the press still wired.
    if (long(my.array.size()) > my.INVCount) return;
    // Written before `afterTake` runs, since group tests there read ObjArr and must count this
    // item.
    put(my.ObjArr, item, 0);
    takeItem(p.inv, pt, item);
    if (afterTake) afterTake();
    pt.off("press", handler);
  });
}

}  // namespace er
