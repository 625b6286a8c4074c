#include "inventory/inventory.h"

#include <string>

#include "shell/ads.h"

namespace er {

Clip& Inventory::content() const { return ads_.child("pannals").get("content"); }

void Inventory::panMdFun() {
  Clip& c = content();
  for (int id = 1; id <= ads_.my().total; ++id) c.get("md" + std::to_string(id)).gotoAndStop(1);
  for (size_t k = 0; k < ads_.my().array.size(); ++k) c.get("nn" + std::to_string(k)).gotoAndStop(1);
}

void Inventory::loopFun() {
  Clip& c = content();
  const List& order = ads_.my().array;
  for (size_t k = 0; k < order.size(); ++k) {
    Clip& icon = c.get("md" + std::to_string(int(order[k].number())));
    Clip& slot = c.get("nn" + std::to_string(k));
    icon.x = slot.x;
    icon.y = slot.y;
  }
}

void Inventory::makeInert() {
  Clip& c = content();
  for (int id = 1; id <= ads_.my().total; ++id) {
    Clip& icon = c.get("md" + std::to_string(id));
    icon.buttonMode = false;
    icon.off("press", "pannalscontentclicks");
  }
}

}  // namespace er
