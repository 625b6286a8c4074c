// The loader clip: waits 5000 ms whatever the advertisement services do, plays its bar, offers the
// pending interstitial near its end and sends the root to the play page.
#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

class Loader : public Behaviour {
 public:
  Loader(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      clip.stop();
      ctx.services().preloadInterstitialAd();
      ctx.services().requestWalkthroughVideo();
      ClipPtr self = clip.shared_from_this();
      ctx.stage().setTimeout(5000, [self] { self->play(); });
    });
    clip.setScript(242, [&ctx] {
      if (!ctx.my().gamedeactive) ctx.services().showPendingInterstitial();
    });
    clip.setScript(247, [&clip, &ctx] {
      clip.stop();
      ctx.root().gotoAndStop("playpage");
    });
  }
};

}  // namespace

void registerLoader(Stage& stage, Context& ctx) {
  stage.registerBehaviour("Symbol1copy18_27", [&ctx](Clip& c) { return std::make_unique<Loader>(c, ctx); });
}

}  // namespace er
