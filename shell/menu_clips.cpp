// The clips of the in-game menu: the two mute toggles, the close area and the problem report.
#include "shell/context.h"
#include "shell/controls.h"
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

// "Report a problem": the host writes (or hands over) the recording of the play so far with the save,
// and the note under the button says where it went.
class ReportButton : public Behaviour {
 public:
  ReportButton(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      makeButton(clip);
      clip.on("click", "reportProblem", [&clip, &ctx] {
        ctx.playSound("Button");
        ProblemReport* report = ctx.game().platform.problemReport;
        std::string said = report ? report->reportProblem() : "No recording of the play is kept here.";
        if (Clip* note = clip.parent() ? clip.parent()->child("reportNote") : nullptr) note->text = said;
      });
    });
  }
};

// "Save recording", only where the host offers the recording on its own.
class SaveRecordingButton : public Behaviour {
 public:
  SaveRecordingButton(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      ProblemReport* report = ctx.game().platform.problemReport;
      clip.visible = report && report->savesRecording();
      if (!clip.visible) return;
      // The two side by side, where the report alone stands in the middle.
      if (Clip* report = clip.parent() ? clip.parent()->child("reportBtn") : nullptr)
        report->x = clip.x - 200;
      makeButton(clip);
      clip.on("click", "saveRecording", [&ctx] {
        ctx.playSound("Button");
        if (ProblemReport* r = ctx.game().platform.problemReport) r->saveRecording();
      });
    });
  }
};

}  // namespace

void registerMenuClips(Stage& stage, Context& ctx) {
  stage.registerBehaviour("ReportButton", [&ctx](Clip& c) { return std::make_unique<ReportButton>(c, ctx); });
  stage.registerBehaviour("SaveRecordingButton",
                          [&ctx](Clip& c) { return std::make_unique<SaveRecordingButton>(c, ctx); });
  stage.registerBehaviour("Symbol214_686", [&ctx](Clip& c) { return std::make_unique<MuteToggles>(c, ctx); });
  stage.registerBehaviour("sytrhuj_688", [&ctx](Clip& c) { return std::make_unique<MenuClose>(c, ctx); });
}

}  // namespace er
