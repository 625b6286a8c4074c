// The close-up overlay `panel` itself: every change of its frame opens or closes a close-up, and comes in
// under a veil. Its first showing, with its holder's screen, is the screen's own change.
#include "inventory/inventory_clips.h"
#include "shell/ads.h"

namespace er {

namespace {

class CloseupOverlay : public Behaviour {
 public:
  explicit CloseupOverlay(Clip& panel) {
    for (int f = 1; f <= panel.totalFrames(); ++f)
      panel.setScript(f, [this, &panel, f] {
        if (f == 1 && !shown_) {
          shown_ = true;
          return;
        }
        transitionsOf(panel).viewChanged();
      });
  }

 private:
  bool shown_ = false;
};

}  // namespace

void registerCloseupOverlay(Stage& stage) {
  stage.registerBehaviour("CloseupOverlay", [](Clip& c) { return std::make_unique<CloseupOverlay>(c); });
}

}  // namespace er
