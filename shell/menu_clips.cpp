// The clips of the in-game menu: the two mute toggles and the close area.
#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

class MuteToggles : public Behaviour {
 public:
  MuteToggles(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      RunFields& fields = ctx.fields();
      Clip& music = clip.get("bg_snd");
      Clip& effects = clip.get("e_snd");
      music.gotoAndStop(fields.bg_mut ? 2 : 1);
      effects.gotoAndStop(fields.ef_mut ? 2 : 1);
      for (Clip* c : {&music, &effects}) c->buttonMode = true, c->tabEnabled = false;
      music.on("click", "bg_sndFun", [&ctx, &music] {
        RunFields& f = ctx.fields();
        if (!f.bg_mut) {
          f.bg_mut = true;
          ctx.sounds().stopAllSounds();
          music.gotoAndStop(2);
        } else {
          f.bg_mut = false;
          music.gotoAndStop(1);
          ctx.sounds().BgonFun();
        }
      });
      effects.on("click", "e_sndFun", [&ctx, &effects] {
        RunFields& f = ctx.fields();
        f.ef_mut = !f.ef_mut;
        effects.gotoAndStop(f.ef_mut ? 2 : 1);
      });
    });
  }
};

class MenuClose : public Behaviour {
 public:
  MenuClose(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      clip.stop();
      clip.buttonMode = true;
      clip.tabEnabled = false;
      clip.on("click", "menuTween", [&ctx] { ctx.menu().menuTween(); });
    });
  }
};

}  // namespace

void registerMenuClips(Stage& stage, Context& ctx) {
  stage.registerBehaviour("Symbol214_686", [&ctx](Clip& c) { return std::make_unique<MuteToggles>(c, ctx); });
  stage.registerBehaviour("sytrhuj_688", [&ctx](Clip& c) { return std::make_unique<MenuClose>(c, ctx); });
}

}  // namespace er
