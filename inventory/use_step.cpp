/*
 * Lets a spot accept one selected item and carry the use through to its end. wireUse tests the
 * selection at each click and unwires itself on a match, then runUse records the use, spends the
 * item and starts the fade. whileAlive wraps the last step, since the holder may be gone when the
 * fade ends.
 */
#include "inventory/use_step.h"

#include <memory>

#include "inventory/inventory.h"
#include "inventory/wrong_item.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

std::function<void()> whileAlive(Clip& clip, std::function<void(Clip&)> then) {
  std::weak_ptr<Clip> held = clip.shared_from_this();
  return [held, then = std::move(then)] {
    if (ClipPtr c = held.lock())
      if (then) then(*c);
  };
}

void runUse(Context& ctx, Inventory& inv, Clip& holder, const UseStep& step) {
  put(ctx.my().*step.flags, step.flag ? step.flag : step.item, 0);
  std::string line = "Used: " + itemName(step.item);
  if (step.progress) line += ". " + step.progress();
  ctx.narration().say(line);
  if (step.spend) {
    inv.icon(step.item).gotoAndStop(1);
    // This spends the icon pressed last, not step.item by number, so the item must still be the
    // one last pressed.
    inv.coomonremo();
  }
  if (step.beforeGate) step.beforeGate();
  if (step.closeGate) ctx.DisabledFunc();
  if (step.afterGate) step.afterGate();
  auto next = whileAlive(holder, step.then);
  if (step.picture)
    ctx.stage().tween(*step.picture, kUseFadeSeconds, {.alpha = 1}, std::move(next));
  else
    next();
}

void wireUse(Context& ctx, Inventory& inv, Clip& holder, Clip& spot, const std::string& handler, UseStep step,
             std::function<void()> refused) {
  makeButton(spot);
  // The spot stores this handler, so a strong pointer to the spot here would form a cycle and keep
  // it alive.
  std::weak_ptr<Clip> spotHeld = spot.shared_from_this();
  spot.on("click", handler,
          [&ctx, &inv, &holder, spotHeld, handler, step = std::move(step), refused = std::move(refused)] {
            ClipPtr s = spotHeld.lock();
            if (!s) return;
            if (!inv.selected(step.item) || (step.accepts && !step.accepts())) {
              // A spot with a message of its own says so; any other only shakes.
              if (refused)
                refused();
              else
                refuseItem(ctx, inv, holder);
              return;
            }
            // Unwired before the step runs, so another click during the fade cannot use the item
            // twice.
            s->off("click", handler);
            runUse(ctx, inv, holder, step);
          });
}

}  // namespace er
