// The clips of the in-game menu: the two mute toggles and the close area.
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

// The state lives in the root's bg_mut and ef_mut; the icons only mirror it, on frame 2 when muted
// and frame 1 when not, and are set from the flags each time frame 1's script runs.
class MuteToggles : public Behaviour {
 public:
  explicit MuteToggles(Clip& clip) {
    clip.setScript(1, [&clip] {
      Ads& ads = adsOf(clip);
      Clip& music = clip.get("bg_snd");
      Clip& effects = clip.get("e_snd");
      music.gotoAndStop(ads.bg_mut ? 2 : 1);
      effects.gotoAndStop(ads.ef_mut ? 2 : 1);
      for (Clip* c : {&music, &effects}) c->buttonMode = true, c->tabEnabled = false;
      music.on("click", "bg_sndFun", [&clip, &music] {
        Ads& a = adsOf(clip);
        if (!a.bg_mut) {
          a.bg_mut = true;
          // The same call the background handler makes, not one for the music alone.
          a.sounds().stopAllSounds();
          music.gotoAndStop(2);
        } else {
          a.bg_mut = false;
          music.gotoAndStop(1);
          a.sounds().BgonFun();
        }
      });
      effects.on("click", "e_sndFun", [&clip, &effects] {
        Ads& a = adsOf(clip);
        // Only the flag and the icon change here; unlike the music toggle, nothing is called on
        // the sounds.
        a.ef_mut = !a.ef_mut;
        effects.gotoAndStop(a.ef_mut ? 2 : 1);
      });
    });
  }
};

class MenuClose : public Behaviour {
 public:
  explicit MenuClose(Clip& clip) {
    clip.setScript(1, [&clip] {
      clip.stop();
      clip.buttonMode = true;
      clip.tabEnabled = false;
      // menuTween also clears gametimePause, which would otherwise keep holding both clocks.
      clip.on("click", "menuTween", [&clip] { adsOf(clip).menu().menuTween(); });
    });
  }
};

}  // namespace

void registerMenuClips(Stage& stage) {
  stage.registerBehaviour("Symbol214_686", [](Clip& c) { return std::make_unique<MuteToggles>(c); });
  // Menu::level names this same class string, so the two must change together.
  stage.registerBehaviour("sytrhuj_688", [](Clip& c) { return std::make_unique<MenuClose>(c); });
}

}  // namespace er
