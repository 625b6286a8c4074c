#include "shell/transitions.h"

#include "shell/context.h"

namespace er {

bool Transitions::running() const { return veil_ && veil_->visible; }

void Transitions::setEnabled(bool on) {
  enabled_ = on;
  if (!on && veil_) {
    ++generation_;
    veil_->alpha = 0;
    veil_->visible = false;
  }
}

void Transitions::veil(double alpha) {
  if (!enabled_) return;
  Stage& stage = ctx_.game().stage;
  Clip& root = ctx_.root();
  if (!veil_) {
    veil_ = stage.create("Veil", "veil");
    if (!veil_) return;
    // Taps pass straight through to whatever the veil covers.
    veil_->mouseEnabled = veil_->mouseChildren = false;
  }
  if (veil_->parent() != &root) root.addChild(veil_);
  // Above everything the root holds now, items in flight included.
  root.setDepth(*veil_, int(root.children().size()) - 1);
  // Changes of one instant (a scene entered and its view reopened) share one veil: a new tween for each
  // would only pile up, since an older tween stays listed until its own end.
  if (running() && stage.now() == startedAt_ && alpha <= startedWith_) return;
  startedAt_ = stage.now();
  startedWith_ = alpha;
  veil_->visible = true;
  veil_->alpha = alpha;
  uint64_t mine = ++generation_;
  stage.tween(*veil_, kTransitionSeconds, {.alpha = 0}, [this, mine] {
    if (mine == generation_) veil_->visible = false;
  });
}

}  // namespace er
