// Clips whose own timeline holds the input gate while they play, and the two that only set their own
// pointer switches.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

struct GateClipRow {
  const char* cls;
  std::vector<int> closeAt, openAt, stopAt;
  int returnAt = 0;          // stops here and goes back to frame 1
  bool pointerless = false;  // frame 1 also turns its own pointer input off
};

const std::array<GateClipRow, 7> kGateClips{{
    {.cls = "Symbol7_720", .closeAt = {2}, .openAt = {9}, .stopAt = {10}},
    {.cls = "Symbol5copy4_709", .closeAt = {2}, .openAt = {10}, .stopAt = {11}},
    {.cls = "darf_449_671", .closeAt = {2}, .openAt = {9}, .stopAt = {10}, .pointerless = true},
    // The sequence puzzle's tappable piece: it never reopens the gate itself; its puzzle does.
    {.cls = "Symbol10copy_174", .closeAt = {2, 11}, .openAt = {}, .stopAt = {10}, .returnAt = 20},
    // Played from frame 2 by the puzzles and views that hold them.
    {.cls = "Symbol168copy_947", .closeAt = {2}, .openAt = {12}, .stopAt = {13}},
    {.cls = "Symbol169_950", .closeAt = {2}, .openAt = {13}, .stopAt = {14}},
    {.cls = "Symbol421_355", .closeAt = {2}, .openAt = {36}, .stopAt = {}, .returnAt = 37},
}};

class GateClip : public Behaviour {
 public:
  GateClip(Clip& clip, const GateClipRow& row, Context& ctx) {
    clip.setScript(1, [&clip, &row] {
      clip.stop();
      if (row.pointerless) clip.mouseEnabled = clip.mouseChildren = false;
    });
    for (int f : row.closeAt) add(clip, f, [&ctx] { ctx.DisabledFunc(); });
    for (int f : row.openAt) add(clip, f, [&ctx] { ctx.EnabledFunc(); });
    for (int f : row.stopAt) add(clip, f, [&clip] { clip.stop(); });
    if (row.returnAt) add(clip, row.returnAt, [&clip] { clip.gotoAndStop(1); });
  }

 private:
  // A frame may carry several of the roles above; they run in the order they were added.
  void add(Clip& clip, int frame, std::function<void()> step) {
    steps_[frame].push_back(std::move(step));
    clip.setScript(frame, [this, frame] {
      for (auto& s : steps_[frame]) s();
    });
  }
  std::map<int, std::vector<std::function<void()>>> steps_;
};

class PointerSwitch : public Behaviour {
 public:
  PointerSwitch(Clip& clip, bool on) {
    clip.setScript(1, [&clip, on] { clip.mouseEnabled = clip.mouseChildren = on; });
  }
};

}  // namespace

void registerGateClips(Stage& stage, Context& ctx) {
  for (const GateClipRow& row : kGateClips)
    stage.registerBehaviour(row.cls,
                            [&row, &ctx](Clip& c) { return std::make_unique<GateClip>(c, row, ctx); });
  // Taps pass through this one to whatever lies below.
  stage.registerBehaviour("Symbol10_727", [](Clip& c) { return std::make_unique<PointerSwitch>(c, false); });
  stage.registerBehaviour("darf_440_674", [](Clip& c) { return std::make_unique<PointerSwitch>(c, true); });
}

}  // namespace er
