// The menu's speech switch: frame 1 while speech is on, frame 2 while it is off, as the mute switches
// show sound on and off.
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

class SpeechSwitch : public Behaviour {
 public:
  explicit SpeechSwitch(Clip& clip) {
    // Runs again whenever the switch comes back to frame 1, with speech already on.
    clip.setScript(1, [&clip] {
      clip.stop();
      clip.buttonMode = true;
      clip.tabEnabled = false;
      Narration& narration = adsOf(clip).narration();
      if (!narration.on()) clip.gotoAndStop(2);
      clip.on("click", "speechFun", [&clip] {
        Narration& n = adsOf(clip).narration();
        n.setOn(!n.on());
        clip.gotoAndStop(n.on() ? 1 : 2);
        n.say(n.on() ? "Speech on" : "Speech off");
      });
    });
  }
};

}  // namespace

void registerSpeechSwitch(Stage& stage) {
  stage.registerBehaviour("SpeechToggle", [](Clip& c) { return std::make_unique<SpeechSwitch>(c); });
}

}  // namespace er
