// The clips of the in-game menu: the two mute toggles, the close area and the problem report.
#include "shell/ads.h"
#include "shell/controls.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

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
      clip.on("click", "menuTween", [&clip] { adsOf(clip).menu().menuTween(); });
    });
  }
};

// "Report a problem": the host writes (or hands over) the recording of the play so far with the save,
// and the note under the button says where it went.
class ReportButton : public Behaviour {
 public:
  explicit ReportButton(Clip& clip) {
    clip.setScript(1, [&clip] {
      makeButton(clip);
      clip.on("click", "reportProblem", [&clip] {
        Ads& a = adsOf(clip);
        a.playSound("Button");
        ProblemReport* report = a.game().platform.problemReport;
        std::string said = report ? report->reportProblem() : "No recording of the play is kept here.";
        if (Clip* note = clip.parent() ? clip.parent()->child("reportNote") : nullptr) note->text = said;
      });
    });
  }
};

// "Save recording", only where the host offers the recording on its own.
class SaveRecordingButton : public Behaviour {
 public:
  explicit SaveRecordingButton(Clip& clip) {
    clip.setScript(1, [&clip] {
      ProblemReport* report = adsOf(clip).game().platform.problemReport;
      clip.visible = report && report->savesRecording();
      if (!clip.visible) return;
      // The two side by side, where the report alone stands in the middle.
      if (Clip* report = clip.parent() ? clip.parent()->child("reportBtn") : nullptr)
        report->x = clip.x - 200;
      makeButton(clip);
      clip.on("click", "saveRecording", [&clip] {
        Ads& a = adsOf(clip);
        a.playSound("Button");
        if (ProblemReport* r = a.game().platform.problemReport) r->saveRecording();
      });
    });
  }
};

}  // namespace

void registerMenuClips(Stage& stage) {
  stage.registerBehaviour("ReportButton", [](Clip& c) { return std::make_unique<ReportButton>(c); });
  stage.registerBehaviour("SaveRecordingButton",
                          [](Clip& c) { return std::make_unique<SaveRecordingButton>(c); });
  stage.registerBehaviour("Symbol214_686", [](Clip& c) { return std::make_unique<MuteToggles>(c); });
  stage.registerBehaviour("sytrhuj_688", [](Clip& c) { return std::make_unique<MenuClose>(c); });
}

}  // namespace er
