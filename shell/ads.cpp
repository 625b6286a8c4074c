#include "shell/ads.h"

#include <cassert>

#include "shell/names.h"
#include "shell/scene_table.h"

namespace er {

Ads* Game::ads() const { return stage.rootPtr() ? stage.root().as<Ads>() : nullptr; }

// The root's behaviour is the game's own, always: most behaviours ask for it on every scene entry, where a
// dynamic cast each time showed in the cost.
Ads& adsOf(const Clip& clip) {
  Behaviour* root = clip.stage().root().behaviour();
  assert(dynamic_cast<Ads*>(root));
  return *static_cast<Ads*>(root);
}

Ads::Ads(Clip& root, Game& game) : root_(root), game_(game) {
  keys_.onFocusChange = [this](const Clip* focused) { narration_.sayAfter(focused ? nameOf(*focused) : ""); };
  // The scripts of the fifteen root frames.
  root.setScript(1, [this] { screens_.startup(); });
  // Every screen after the loader comes in under a veil.
  root.setScript(2, [this] {
    screens_.playPage();
    transitions_.screenChanged();
  });
  root.setScript(3, [this] {
    screens_.instructionPage();
    transitions_.screenChanged();
  });
  for (const SceneRow& scene : kScenes)
    root.setScript(scene.frame, [this, f = scene.frame] {
      navigation_.sceneEntry(f);
      transitions_.screenChanged();
    });
  root.setScript(15, [this] {
    screens_.finalPage();
    transitions_.screenChanged();
  });
}

void Ads::EnabledFunc() { root_.mouseEnabled = root_.mouseChildren = true; }

// A single switch pair, not a counter: the last call wins.
void Ads::DisabledFunc() { root_.mouseEnabled = root_.mouseChildren = false; }

}  // namespace er
