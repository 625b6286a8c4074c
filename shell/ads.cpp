#include "shell/ads.h"

#include "shell/build_settings.h"
#include "shell/scene_table.h"

namespace er {

Ads* Game::ads() const { return stage.rootPtr() ? stage.root().as<Ads>() : nullptr; }

Ads& adsOf(const Clip& clip) { return *clip.stage().root().as<Ads>(); }

Ads::Ads(Clip& root, Game& game) : root_(root), game_(game) {
  // 1. The scripts of the fifteen root frames.
  root.setScript(1, [this] { startup(); });
  root.setScript(2, [this] { playPage(); });
  root.setScript(3, [this] { instructionPage(); });
  for (const SceneRow& scene : kScenes) root.setScript(scene.frame, [this, f = scene.frame] { sceneEntry(f); });
  root.setScript(15, [this] { finalPage(); });
  // 2-4. The outside services, before anything is shown.
  Platform& p = game.platform;
  if (p.ads.supported()) p.ads.init(kBannerUnit, kInterstitialUnit);
  if (p.rating.supported()) p.rating.configure(kRatingTitle, kRatingMessage, kRatingLaunches);
  if (p.video.supported()) p.video.init(kVideoApp, kVideoZone);
}

void Ads::EnabledFunc() { root_.mouseEnabled = root_.mouseChildren = true; }

// A single switch pair, not a counter: the last call wins.
void Ads::DisabledFunc() { root_.mouseEnabled = root_.mouseChildren = false; }

}  // namespace er
