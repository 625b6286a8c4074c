// The advertisement-break overlay `nMc` and the two clips that end a run by sending their holder to
// its "ends" label. Nothing sends `nMc` to "adv" in this game; the clocks and lifecycle still test it.
#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

class BreakOverlay : public Behaviour {
 public:
  explicit BreakOverlay(Clip& clip) {
    clip.setScript(1, [&clip] {
      clip.mouseEnabled = clip.mouseChildren = false;
      clip.stop();
    });
    clip.setScript(3, [&clip] { clip.stop(); });
    clip.setScript(5, [&clip] { clip.stop(); });
  }
};

void holderEnds(Clip& clip) {
  if (Clip* holder = clip.parent()) holder->gotoAndStop("ends");
}

class BreakLeadIn : public Behaviour {
 public:
  explicit BreakLeadIn(Clip& clip) {
    clip.setScript(122, [&clip] { holderEnds(clip); });
  }
};

class BreakAnimation : public Behaviour {
 public:
  BreakAnimation(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip] { clip.gotoAndPlay(2); });
    clip.setScript(100, [&ctx] {
      if (!ctx.my().monVal) ctx.services().showPendingInterstitial();
    });
    clip.setScript(110, [&clip] {
      clip.stop();
      holderEnds(clip);
    });
  }
};

}  // namespace

void registerBreakOverlay(Stage& stage, Context& ctx) {
  stage.registerBehaviour("Symbol70copy2_29", [](Clip& c) { return std::make_unique<BreakOverlay>(c); });
  stage.registerBehaviour("Symbol69copy2_30", [](Clip& c) { return std::make_unique<BreakLeadIn>(c); });
  stage.registerBehaviour("Symbol2copy42_33",
                          [&ctx](Clip& c) { return std::make_unique<BreakAnimation>(c, ctx); });
}

}  // namespace er
