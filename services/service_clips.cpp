/*
 * Connects clips on the stage to the outside services. Registration ties each class name to a
 * factory; the behaviour it makes installs a script on its clip, and that script sets up the
 * buttons and their handlers. A press then goes straight to a method of `OutsideServices`.
 */
#include "services/service_clips.h"

#include "shell/context.h"
#include "shell/controls.h"

namespace er {

namespace {

// The walkthrough dialog: watch the video first, or no thanks.
class WalkthroughDialog : public Behaviour {
 public:
  WalkthroughDialog(Clip& clip, OutsideServices& services) {
    clip.setScript(1, [&clip, &services] {
      // The buttons are looked up when the script runs, not in the constructor.
      Clip& watch = clip.get("vid_Btn");
      Clip& no = clip.get("vidNo_Btn");
      makeButton(watch);
      makeButton(no);
      watch.on("click", "videocall_Fun", [&services] { services.videocall_Fun(); });
      no.on("click", "videoNo_Fun", [&services] { services.videoNo_Fun(); });
    });
  }
};

// The whole clip is the button, and it answers the press rather than the click.
class PrivacyLink : public Behaviour {
 public:
  PrivacyLink(Clip& clip, OutsideServices& services) {
    clip.setScript(1, [&clip, &services] {
      makeButton(clip);
      clip.on("press", "privacyFun", [&services] { services.privacyFun(); });
    });
  }
};

// The advertisements' diagnostic readout `ftxt`: shown, never in the way of a touch.
class Readout : public Behaviour {
 public:
  explicit Readout(Clip& clip) {
    clip.setScript(1, [&clip] { clip.mouseEnabled = false; });
  }
};

}  // namespace

// `ctx` is captured by reference and asked for its services each time a clip is made, so it must
// outlive every use of these factories.
void registerServiceClips(Stage& stage, Context& ctx) {
  stage.registerBehaviour("Symbol2copy40_681",
                          [&ctx](Clip& c) { return std::make_unique<WalkthroughDialog>(c, ctx.services()); });
  stage.registerBehaviour("ReadoutText", [](Clip& c) { return std::make_unique<Readout>(c); });
  stage.registerBehaviour("Symbol1copy99_77",
                          [&ctx](Clip& c) { return std::make_unique<PrivacyLink>(c, ctx.services()); });
}

}  // namespace er
