#include "shell/ads.h"

#include <cassert>

#include "shell/scene_table.h"

namespace er {

// The root's behaviour is the game's own, always; a dynamic cast on every call showed in the cost.
RunFields& Context::fields() const {
  Behaviour* root = game_.stage.root().behaviour();
  assert(root && root->asKind(&kKindTag<Ads>));
  return *static_cast<Ads*>(root);
}

Ads::Ads(Clip& root, Context& context) : context_(context) {
  Screens& screens = context.screens();
  Transitions& transitions = context.transitions();
  // The scripts of the fifteen root frames.
  root.setScript(1, [&screens] { screens.startup(); });
  // Every screen after the loader comes in under a veil.
  root.setScript(2, [&screens, &transitions] {
    screens.playPage();
    transitions.screenChanged();
  });
  root.setScript(3, [&screens, &transitions] {
    screens.instructionPage();
    transitions.screenChanged();
  });
  for (const SceneRow& scene : kScenes)
    root.setScript(scene.frame, [&context, &transitions, f = scene.frame] {
      context.navigation().sceneEntry(f);
      transitions.screenChanged();
    });
  root.setScript(15, [&screens, &transitions] {
    screens.finalPage();
    transitions.screenChanged();
  });
}

}  // namespace er
