/*
 * Scans ids 1 to `total` and shakes once, at the first selected icon.
 */
#include "inventory/wrong_item.h"

#include "inventory/inventory.h"
#include "shell/ads.h"

namespace er {

void refuseItem(Clip& picture) {
  Ads& ads = adsOf(picture);
  for (int id = 1; id <= ads.my().total; ++id)
    if (ads.inventory().selected(id)) return ads.shakes().shake(picture);
}

}  // namespace er
