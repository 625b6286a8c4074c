/*
 * Wires a spot so that a tap tests the selection, unwires the spot and runs the step, which writes
 * the flag and spends the icon before the gate closes and the picture fades. The continuation
 * holds its clip weakly, so it does nothing once that clip is gone.
 */
#include "inventory/use_step.h"

#include <memory>

#include "inventory/inventory.h"
#include "inventory/wrong_item.h"
#include "shell/ads.h"
#include "shell/controls.h"

namespace er {

std::function<void()> whileAlive(Clip& clip, std::function<void(Clip&)> then) {
  std::weak_ptr<Clip> held = clip.shared_from_this();
  return [held, then = std::move(then)] {
    if (ClipPtr c = held.lock())
      if (then) then(*c);
  };
}

void runUse(Clip& holder, const UseStep& step) {
  Ads& ads = adsOf(holder);
  Inventory& inv = ads.inventory();
  // A step with item 12 and flag 0 clears entry 12; with flag 56 it clears entry 56 instead.
  put(ads.my().*step.flags, step.flag ? step.flag : step.item, 0);
  if (step.spend) {
    inv.icon(step.item).gotoAndStop(1);
    inv.coomonremo();
  }
  if (step.beforeGate) step.beforeGate();
  if (step.closeGate) ads.DisabledFunc();
  if (step.afterGate) step.afterGate();
  auto next = whileAlive(holder, step.then);
  if (step.picture)
    ads.game().stage.tween(*step.picture, kUseFadeSeconds, {.alpha = 1}, std::move(next));
  else
    next();
}

void wireUse(Clip& holder, Clip& spot, const std::string& handler, UseStep step,
             std::function<void()> refused) {
  makeButton(spot);
  std::weak_ptr<Clip> spotHeld = spot.shared_from_this();
  spot.on("click", handler,
          [&holder, spotHeld, handler, step = std::move(step), refused = std::move(refused)] {
            ClipPtr s = spotHeld.lock();
            if (!s) return;
            if (!adsOf(holder).inventory().selected(step.item) || (step.accepts && !step.accepts())) {
              // A spot with a message of its own says so; any other only shakes.
              if (refused)
                refused();
              else
                refuseItem(holder);
              return;
            }
            // Unwired before the step runs, so a second tap cannot run the same use again.
            s->off("click", handler);
            runUse(holder, step);
          });
}

}  // namespace er
