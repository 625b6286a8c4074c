// The horses: a child `horse` at rest on frame 1 and reacting on frame 2, each frame with its own
// looping `ss`. The loop goes on across the switch: the new `ss` plays on from the frame the old one
// had reached. One horse reacts for a moment on each click; the other gives item 12 once and keeps
// reacting for good.
#include <cstdint>

#include "content/closeup_families.h"
#include "content/collection_holder.h"
#include "content/horse_table.h"
#include "content/take.h"
#include "inventory/parts.h"
#include "shell/controls.h"

namespace er {

namespace {

constexpr int kGiven = 1;  // the openArr entry that records the gift

class Horse : public Behaviour {
 public:
  Horse(Clip& clip, const HorseRow& row, Parts p) : clip_(clip), row_(row), p_(p) {
    clip.setScript(1, [this] { setUp(); });
  }

 private:
  Clip& horse() const { return clip_.get("horse"); }
  Clip& loop() const { return horse().get("ss"); }

  void setUp() {
    clip_.stop();
    hnt_ = 0;
    if (row_.gives && isDone(p_.ctx.my().openArr, kGiven)) {
      horse().gotoAndStop(2);
      clip_.get("pt2").visible = false;
      return;
    }
    makeButton(horse());
    horse().on("click", "horse_Fun", [this] { react(); });
  }

  // Puts the horse on `frame` and plays the new loop on from where the old one was.
  void switchTo(int frame) {
    hnt_ = loop().currentFrame();
    horse().gotoAndStop(frame);
    loop().gotoAndPlay(hnt_);
  }

  void react() {
    if (horse().currentFrame() != 1) return;  // already reacting
    if (!row_.gives) {
      switchTo(2);
      clip_.stage().setTimeout(row_.reactMs, [this, keep = clip_.shared_from_this()] { switchTo(1); });
      return;
    }
    Context& ctx = p_.ctx;
    hnt_ = loop().currentFrame();
    horse().gotoAndStop(2);
    horse().buttonMode = false;
    put(ctx.my().openArr, kGiven, 0);
    horse().off("click", "horse_Fun");
    loop().gotoAndPlay(hnt_);
    put(ctx.my().ObjArr, row_.gives, 0);
    takeItem(p_.inv, clip_.get("pt2"), row_.gives);
    if (Clip* holder = clip_.parent())
      if (auto* collection = holder->as<CollectionHolder>()) collection->splFun();
  }

  Clip& clip_;
  const HorseRow& row_;
  int32_t hnt_ = 0;
  Parts p_;
};

}  // namespace

void registerHorses(Stage& stage, Parts p) {
  for (const HorseRow& row : kHorses)
    stage.registerBehaviour(row.cls, [&row, p](Clip& c) { return std::make_unique<Horse>(c, row, p); });
  // The horses' `ss` loops for as long as it is on screen.
  stage.registerBehaviour("HorseLoop", [](Clip&) { return std::make_unique<Behaviour>(); });
}

}  // namespace er
