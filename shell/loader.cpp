// The loader clip: waits 5000 ms whatever the advertisement services do, plays its bar, offers the
// pending interstitial near its end and sends the root to the play page.
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

class Loader : public Behaviour {
 public:
  explicit Loader(Clip& clip) {
    clip.setScript(1, [&clip] {
      clip.stop();
      Ads& ads = adsOf(clip);
      ads.services().preloadInterstitialAd();
      ads.services().requestWalkthroughVideo();
      ClipPtr self = clip.shared_from_this();
      ads.game().stage.setTimeout(5000, [self] { self->play(); });
    });
    clip.setScript(242, [&clip] {
      Ads& ads = adsOf(clip);
      if (!ads.my().gamedeactive) ads.services().showPendingInterstitial();
    });
    clip.setScript(247, [&clip] {
      clip.stop();
      adsOf(clip).root().gotoAndStop("playpage");
    });
  }
};

}  // namespace

void registerLoader(Stage& stage) {
  stage.registerBehaviour("Symbol1copy18_27", [](Clip& c) { return std::make_unique<Loader>(c); });
}

}  // namespace er
