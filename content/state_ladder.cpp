// The state ladder of the six-stage tool: each frame stops and, once its step has happened, moves on to
// the next frame, whose script tests the next step. The clip rests on the frame after the last step done.
// It reads the record only when it is created.
#include "content/closeup_families.h"
#include "content/closeup_view_table.h"

namespace er {

namespace {

struct LadderStep {
  FlagTest flag;  // done: on to the next frame
};

constexpr FlagTest opened(int entry) { return {&MyVarFields::openArr, entry}; }

// Frame k tests step k.
inline constexpr LadderStep kLadder[] = {
    {used(62)},   {opened(20)}, {opened(21)}, {opened(22)},
    {opened(23)}, {opened(24)}, {opened(25)}, {taken(56)},
};

class StateLadder : public Behaviour {
 public:
  StateLadder(Clip& clip, const MyVar& my) {
    int frame = 1;
    for (const LadderStep& step : kLadder) {
      clip.setScript(frame, [&clip, &step, &my, next = frame + 1] {
        clip.stop();
        if (done(my, step.flag)) clip.gotoAndStop(next);
      });
      ++frame;
    }
    clip.setScript(frame, [&clip] { clip.stop(); });
  }
};

}  // namespace

void registerStateLadder(Stage& stage, Parts p) {
  stage.registerBehaviour("Symbol68copy7_210",
                          [&my = p.ctx.my()](Clip& c) { return std::make_unique<StateLadder>(c, my); });
}

}  // namespace er
