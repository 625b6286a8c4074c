// The menu's speech switch: frame 1 while speech is on, frame 2 while it is off, as the mute switches
// show sound on and off.
#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

class SpeechSwitch : public Behaviour {
 public:
  SpeechSwitch(Clip& clip, Context& ctx) {
    // Runs again whenever the switch comes back to frame 1, with speech already on.
    clip.setScript(1, [&clip, &ctx] {
      clip.stop();
      clip.buttonMode = true;
      clip.tabEnabled = false;
      if (!ctx.narration().on()) clip.gotoAndStop(2);
      clip.on("click", "speechFun", [&clip, &ctx] {
        Narration& n = ctx.narration();
        n.setOn(!n.on());
        clip.gotoAndStop(n.on() ? 1 : 2);
        n.say(n.on() ? "Speech on" : "Speech off");
      });
    });
  }
};

}  // namespace

void registerSpeechSwitch(Stage& stage, Context& ctx) {
  stage.registerBehaviour("SpeechToggle", [&ctx](Clip& c) { return std::make_unique<SpeechSwitch>(c, ctx); });
}

}  // namespace er
