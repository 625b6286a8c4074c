#include "app/game_assembly.h"

#include <memory>

#include "content/content_clips.h"
#include "content/hints.h"
#include "content/open_levels.h"
#include "content/tap_answers.h"
#include "inventory/inventory.h"
#include "inventory/inventory_clips.h"
#include "inventory/open_levels.h"
#include "puzzles/open_levels.h"
#include "puzzles/puzzle_clips.h"
#include "services/game_services.h"
#include "services/open_levels.h"
#include "services/service_clips.h"
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace er {

void assembleGame(Stage& stage, Game& game) {
  stage.registerBehaviour("Ads", [&game](Clip& root) {
    auto ads = std::make_unique<Ads>(root, game);
    ads->holdInventory(std::make_unique<Inventory>(*ads));
    ads->holdServices(std::make_unique<GameServices>(game));
    // What the back key closes, from the top down: each level as its own close control would.
    TopLevels& levels = ads->topLevels();
    Ads* document = ads.get();
    levels.add("outside service", overlayLevel);
    levels.add("walkthrough offer", walkthroughOfferLevel);
    levels.add("message", messageLevel);
    levels.add("menu", [document](Stage&) { return document->menu().level(); });
    levels.add("close-up", closeupLevel);
    levels.add("puzzle", puzzleLevel);
    levels.add("view", viewLevel);
    return ads;
  });
  // A thing drawn as usable answers a tap that nothing takes, so "not yet" reads apart from "not a thing".
  stage.unclaimedTap = answerUnclaimedTap;
  registerShell(stage);
  registerInventory(stage);
  registerContent(stage);
  registerPuzzles(stage);
  registerHints(stage);
  registerServiceClips(stage);
}

}  // namespace er
