#pragma once
// Small steps the multi-spot views share: the stages of a clip wait on stopped frames and move on when
// their flag is done.
#include <functional>
#include <string>

#include "runtime/clip.h"
#include "shell/context.h"
#include "shell/controls.h"

namespace er {

// An opening spot: a click sets its `openArr` flag to 0 and moves the clip on.
inline void wireOpening(Context& ctx, Clip& spot, const std::string& handler, int flag,
                        std::function<void()> then) {
  makeButton(spot);
  spot.on("click", handler, [&ctx, &spot, handler, flag, then = std::move(then)] {
    spot.off("click", handler);
    put(ctx.my().openArr, flag, 0);
    then();
  });
}

// Scripts of frames that only hold or free the input gate.
inline void gateClosesAt(Context& ctx, Clip& clip, int frame) {
  clip.setScript(frame, [&ctx] { ctx.DisabledFunc(); });
}
inline void gateOpensAt(Context& ctx, Clip& clip, int frame) {
  clip.setScript(frame, [&ctx] { ctx.EnabledFunc(); });
}

}  // namespace er
