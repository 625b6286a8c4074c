// The network re-check clip and the quit clip of the no-network notice.
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

// The work sits in the frame 1 script that the constructor installs: it stops the clip there, then
// asks for a fresh connection check.
class NetworkRecheck : public Behaviour {
 public:
  explicit NetworkRecheck(Clip& clip) {
    clip.setScript(1, [&clip] {
      clip.stop();
      adsOf(clip).connectivity().isConnectionOn();
    });
  }
};

class QuitNotice : public Behaviour {
 public:
  // The click is wired from the frame 1 script, not here. Confirming ends the app through the
  // platform's lifecycle.
  explicit QuitNotice(Clip& clip) {
    clip.setScript(1, [&clip] {
      Clip& ok = clip.get("okBtn");
      ok.buttonMode = true;
      ok.tabEnabled = false;
      ok.on("click", "okBtnFun", [&clip] { adsOf(clip).game().platform.lifecycle.exit(); });
    });
  }
};

}  // namespace

void registerNoticeClips(Stage& stage) {
  stage.registerBehaviour("Symbol6copy11_690", [](Clip& c) { return std::make_unique<NetworkRecheck>(c); });
  stage.registerBehaviour("Symbol1copy96_35", [](Clip& c) { return std::make_unique<QuitNotice>(c); });
}

}  // namespace er
