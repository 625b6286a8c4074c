// Tap reactions that keep no state: a child that shows its reaction frame for a while with the input
// gate closed, and a child that plays its animation from frame 2 on every click.
#include <cstdint>

#include "content/closeup_families.h"
#include "shell/context.h"
#include "shell/controls.h"

namespace er {

namespace {

struct TapReactionRow {
  const char* cls;
  const char* what;    // in the player's words
  const char* target;  // the child that is tapped and reacts
  int64_t holdMs = 0;  // > 0: frame 2 for this long, gate closed; 0: play from frame 2
};

inline constexpr TapReactionRow kTapReactions[] = {
    {.cls = "Symbol425_873", .what = "the stable's bell", .target = "mc", .holdMs = 900},
    {.cls = "Symbol4copy3_718", .what = "the stable's pendulum clock", .target = "mc1"},
};

class TapReaction : public Behaviour {
 public:
  TapReaction(Clip& clip, const TapReactionRow& row, Context& ctx) {
    clip.setScript(1, [&clip, &row, &ctx] {
      clip.stop();
      Clip& target = clip.get(row.target);
      makeButton(target);
      target.on("click", std::string(row.target) + "_Fun", [&target, &row, &ctx] {
        if (!row.holdMs) {
          target.gotoAndPlay(2);  // restarts it when it is running
          return;
        }
        target.gotoAndStop(2);
        ctx.DisabledFunc();
        // Delays are never cancelled; the clip is kept alive for the call even if its scene has gone.
        target.stage().setTimeout(row.holdMs, [&ctx, keep = target.shared_from_this()] {
          keep->gotoAndStop(1);
          ctx.EnabledFunc();
        });
      });
    });
  }
};

}  // namespace

void registerTapReactions(Stage& stage, Parts p) {
  for (const TapReactionRow& row : kTapReactions)
    stage.registerBehaviour(
        row.cls, [&row, &ctx = p.ctx](Clip& c) { return std::make_unique<TapReaction>(c, row, ctx); });
}

}  // namespace er
