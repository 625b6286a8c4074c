// The close-up overlay `panel` itself: every change of its frame opens or closes a close-up, and comes in
// under a veil. Its first showing, with its holder's screen, is the screen's own change.
#include "inventory/inventory_clips.h"
#include "shell/context.h"

namespace er {

namespace {

class CloseupOverlay : public Behaviour {
 public:
  CloseupOverlay(Clip& panel, Transitions& transitions) {
    for (int f = 1; f <= panel.totalFrames(); ++f)
      panel.setScript(f, [this, &transitions, f] {
        if (f == 1 && !shown_) {
          shown_ = true;
          return;
        }
        transitions.viewChanged();
      });
  }

 private:
  bool shown_ = false;
};

}  // namespace

void registerCloseupOverlay(Stage& stage, Context& ctx) {
  stage.registerBehaviour("CloseupOverlay",
                          [&ctx](Clip& c) { return std::make_unique<CloseupOverlay>(c, ctx.transitions()); });
}

}  // namespace er
