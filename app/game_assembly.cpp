#include "app/game_assembly.h"

#include <memory>

#include "content/content_clips.h"
#include "content/hints.h"
#include "content/open_levels.h"
#include "content/tap_answers.h"
#include "inventory/inventory.h"
#include "inventory/inventory_clips.h"
#include "inventory/open_levels.h"
#include "inventory/parts.h"
#include "puzzles/open_levels.h"
#include "puzzles/puzzle_clips.h"
#include "services/game_services.h"
#include "services/open_levels.h"
#include "services/service_clips.h"
#include "shell/ads.h"
#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

AssembledGame assembleGame(Stage& stage, Game& game) {
  auto context = std::make_unique<Context>(game);
  Context& ctx = *context;
  auto strip = std::make_unique<Inventory>(ctx);
  Inventory& inventory = *strip;
  ctx.holdStrip(std::move(strip));
  ctx.holdServices(std::make_unique<GameServices>(ctx));
  // What the back key closes, from the top down: each level as its own close control would.
  TopLevels& levels = ctx.topLevels();
  levels.add("outside service", overlayLevel);
  levels.add("walkthrough offer", walkthroughOfferLevel);
  levels.add("message", messageLevel);
  levels.add("menu", [&ctx](Stage&) { return ctx.menu().level(); });
  levels.add("close-up", closeupLevel);
  levels.add("puzzle", puzzleLevel);
  levels.add("view", viewLevel);

  stage.registerBehaviour("Ads", [&ctx](Clip& root) { return std::make_unique<Ads>(root, ctx); });
  // A thing drawn as usable answers a tap that nothing takes, so "not yet" reads apart from "not a thing".
  stage.unclaimedTap = [&shakes = ctx.shakes()](Clip& target) { answerUnclaimedTap(shakes, target); };
  const Parts parts{ctx, inventory};
  registerShell(stage, ctx);
  registerInventory(stage, ctx, inventory);
  registerContent(stage, parts);
  registerPuzzles(stage, parts);
  registerHints(stage, ctx);
  registerServiceClips(stage, ctx);
  return {std::move(context), &inventory};
}

}  // namespace er
