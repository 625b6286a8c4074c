#include "content/content_clips.h"
#include "content/hints.h"
#include "inventory/inventory_clips.h"
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace er {

void registerShell(Stage& stage, Game& game) {
  stage.registerBehaviour("Ads", [&game](Clip& root) { return std::make_unique<Ads>(root, game); });
  registerLoader(stage);
  registerDoors(stage);
  registerGateClips(stage);
  registerBreakOverlay(stage);
  registerMenuClips(stage);
  registerNoticeClips(stage);
  registerInventory(stage);
  registerContent(stage);
  registerHints(stage);
}

}  // namespace er
