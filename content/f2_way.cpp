// The way on from "f2": the socket view with its two doors, and the blocker with its ring of six
// stones that glow one after another until the socket is done.
#include <array>
#include <string>

#include "content/content_clips.h"
#include "content/zoom_views.h"
#include "shell/controls.h"
#include "shell/scene_table.h"

namespace er {

namespace {

// The socket view: frame 1 closed, frame 2 open, frame 3 the closed look with the doors, taken once the
// four items are used.
class SocketDoorsView : public Behaviour {
 public:
  SocketDoorsView(Clip& view, Parts p) {
    view.setScript(1, [&view, p] {
      view.stop();
      if (f2SocketDone(p.ctx.my())) view.gotoAndStop(3);
    });
    view.setScript(2, [&view, p] {
      view.stop();
      wireBackControl(p.ctx, view);
    });
    view.setScript(3, [&view, p] {
      view.stop();
      wireDoor(p.ctx, view, "Right_btn", "f6");
      wireDoor(p.ctx, view, "mc1", "f7");
    });
  }

 private:
  static void wireDoor(Context& ctx, Clip& view, const char* hotspot, const char* target) {
    Clip& hot = view.get(hotspot);
    makeButton(hot);
    hot.on("press", "mc_Fun", [&ctx, target] { ctx.root().gotoAndStop(target); });
  }
};

class Blocker : public Behaviour {
 public:
  Blocker(Clip& dor, Parts p) {
    dor.setScript(1, [&dor, p] {
      dor.stop();
      if (f2SocketDone(p.ctx.my()))
        dor.gotoAndStop(dor.totalFrames());
      else
        dor.get("m1").gotoAndPlay(2);
    });
    dor.setScript(2, [&dor] { dor.stop(); });
  }
};

struct RingRow {
  const char* cls;
  const char* what;  // in the player's words
  int lastFrame;
  const char* next;
};

const std::array<RingRow, 6> kRing{{
    {.cls = "l_lkj__900", .what = "the first ring of the gallery's case", .lastFrame = 35, .next = "m2"},
    {.cls = "hjohjo_907", .what = "the second ring of the gallery's case", .lastFrame = 37, .next = "m3"},
    {.cls = "jkpkjp_902", .what = "the third ring of the gallery's case", .lastFrame = 36, .next = "m4"},
    {.cls = "ghjohjo_904", .what = "the fourth ring of the gallery's case", .lastFrame = 34, .next = "m5"},
    {.cls = "fghighi_898", .what = "the fifth ring of the gallery's case", .lastFrame = 34, .next = "m6"},
    {.cls = "Symbol217_896", .what = "the sixth ring of the gallery's case", .lastFrame = 32, .next = "m1"},
}};

class RingStone : public Behaviour {
 public:
  RingStone(Clip& stone, const RingRow& row) {
    stone.setScript(1, [&stone] { stone.stop(); });
    stone.setScript(row.lastFrame, [&stone, &row] {
      stone.stop();
      if (Clip* holder = stone.parent()) holder->get(row.next).gotoAndPlay(2);
    });
  }
};

}  // namespace

void registerF2Way(Stage& stage, Parts p) {
  stage.registerBehaviour("Symbol36_886", [p](Clip& c) { return std::make_unique<SocketDoorsView>(c, p); });
  stage.registerBehaviour("Symbol1copy17_895", [p](Clip& c) { return std::make_unique<Blocker>(c, p); });
  for (const RingRow& row : kRing)
    stage.registerBehaviour(row.cls, [&row](Clip& c) { return std::make_unique<RingStone>(c, row); });
}

}  // namespace er
