/*
 * Attaches behaviour to the service clips by their class names. Each behaviour puts its wiring in
 * a script on frame 1, and the handlers find the services through the clip when they are pressed,
 * so the clips keep no pointer to them. The actions themselves, such as hiding the dialog, are
 * left to the services.
 */
#include "services/service_clips.h"

#include "shell/ads.h"
#include "shell/controls.h"

namespace er {

namespace {

// The walkthrough dialog: watch the video first, or no thanks.
class WalkthroughDialog : public Behaviour {
 public:
  // The children are looked up when the script runs, not during construction. Both buttons must
  // exist on frame 1 under these names.
  explicit WalkthroughDialog(Clip& clip) {
    clip.setScript(1, [&clip] {
      Clip& watch = clip.get("vid_Btn");
      Clip& no = clip.get("vidNo_Btn");
      makeButton(watch);
      makeButton(no);
      watch.on("click", "videocall_Fun", [&clip] { adsOf(clip).services().videocall_Fun(); });
      no.on("click", "videoNo_Fun", [&clip] { adsOf(clip).services().videoNo_Fun(); });
    });
  }
};

class PrivacyLink : public Behaviour {
 public:
  explicit PrivacyLink(Clip& clip) {
    clip.setScript(1, [&clip] {
      makeButton(clip);
      clip.on("press", "privacyFun", [&clip] { adsOf(clip).services().privacyFun(); });
    });
  }
};

// The advertisements' diagnostic readout `ftxt`: shown, never in the way of a touch.
class Readout : public Behaviour {
 public:
  // Sets the flag from the frame script, as the other behaviours here do with their wiring.
  explicit Readout(Clip& clip) {
    clip.setScript(1, [&clip] { clip.mouseEnabled = false; });
  }
};

}  // namespace

// The names have to match the clip classes exactly, since they are the sole link between a clip
// and its behaviour.
void registerServiceClips(Stage& stage) {
  stage.registerBehaviour("Symbol2copy40_681",
                          [](Clip& c) { return std::make_unique<WalkthroughDialog>(c); });
  stage.registerBehaviour("ReadoutText", [](Clip& c) { return std::make_unique<Readout>(c); });
  stage.registerBehaviour("Symbol1copy99_77", [](Clip& c) { return std::make_unique<PrivacyLink>(c); });
}

}  // namespace er
