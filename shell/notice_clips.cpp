// The network re-check clip and the quit clip of the no-network notice.
#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

class NetworkRecheck : public Behaviour {
 public:
  NetworkRecheck(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      // Stopping first holds the clip on this frame, so playback does not carry on past it after
      // the check.
      clip.stop();
      ctx.connectivity().isConnectionOn();
    });
  }
};

class QuitNotice : public Behaviour {
 public:
  QuitNotice(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      Clip& ok = clip.get("okBtn");
      ok.buttonMode = true;
      ok.tabEnabled = false;
      // Quitting goes through the host's lifecycle, and only on a click; showing the notice ends
      // nothing.
      ok.on("click", "okBtnFun", [&ctx] { ctx.game().platform.lifecycle.exit(); });
    });
  }
};

}  // namespace

// The factories keep the context by reference and use it whenever a clip is built later, so it
// must outlive them.
void registerNoticeClips(Stage& stage, Context& ctx) {
  stage.registerBehaviour("Symbol6copy11_690",
                          [&ctx](Clip& c) { return std::make_unique<NetworkRecheck>(c, ctx); });
  stage.registerBehaviour("Symbol1copy96_35",
                          [&ctx](Clip& c) { return std::make_unique<QuitNotice>(c, ctx); });
}

}  // namespace er
