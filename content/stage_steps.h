#pragma once
// Small steps the multi-spot views share: the stages of a clip wait on stopped frames and move on when
// their flag is done.
#include <functional>
#include <string>

#include "runtime/clip.h"
#include "shell/ads.h"
#include "shell/controls.h"

namespace er {

// An opening spot: a click sets its `openArr` flag to 0 and moves the clip on.
inline void wireOpening(Clip& spot, const std::string& handler, int flag, std::function<void()> then) {
  makeButton(spot);
  spot.on("click", handler, [&spot, handler, flag, then = std::move(then)] {
    spot.off("click", handler);
    put(adsOf(spot).my().openArr, flag, 0);
    then();
  });
}

// Scripts of frames that only hold or free the input gate.
inline void gateClosesAt(Clip& clip, int frame) {
  clip.setScript(frame, [&clip] { adsOf(clip).DisabledFunc(); });
}
inline void gateOpensAt(Clip& clip, int frame) {
  clip.setScript(frame, [&clip] { adsOf(clip).EnabledFunc(); });
}

}  // namespace er
