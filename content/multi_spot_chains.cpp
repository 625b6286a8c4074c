// The two multi-spot clips whose use hands control to another clip: the item-56 winding arbor on the mover,
// whose child animation resumes the mover and frees the gate, and the white-stone board of the bench drawers,
// which closes its board and lets its view play on to its pickup.
#include "content/content_clips.h"
#include "content/released_pickup.h"
#include "content/stage_steps.h"
#include "content/zoom_board.h"
#include "content/zoom_views.h"
#include "inventory/inventory.h"
#include "inventory/use_step.h"
#include "inventory/wrong_item.h"
#include "shell/context.h"
#include "shell/names.h"

namespace er {

namespace {

constexpr int kNewViews[] = {3, 4, 5, 6, 9, 10, 11, 12};
// The white-stone board's three places, by their WhiteArr entries.
constexpr int kStones[] = {7, 8, 9};

// Item 56: stops the mover that holds it, adds eight views to the board three levels up, hides the
// board's `nc` and plays its child `d1`; the gate stays closed until `d1` calls endFun1. It spans every
// frame of the mover as one instance, so resuming the mover never rebuilds it mid-animation.
class Symbol5copy16_879 : public Behaviour {
 public:
  void* asKind(const void* tag) override {
    return tag == &kKindTag<Symbol5copy16_879> ? this : Behaviour::asKind(tag);
  }
  Symbol5copy16_879(Clip& c, Parts p) : spot_(c), p_(p) {
    c.setScript(1, [this] {
      spot_.stop();
      if (isDone(p_.ctx.my().HitArr, 56)) return spot_.gotoAndStop(2);
      wireUse(p_.ctx, p_.inv, spot_, spot_.get("mc1"), "mc1_fun1",
              {.item = 56, .afterGate = [this] { use(); }});
    });
    c.setScript(2, [this] { spot_.stop(); });
  }

  // Called by `d1` at its frame 15; not the board's endFun1.
  void endFun1() {
    if (Clip* mover = spot_.parent()) mover->play();
    p_.ctx.EnabledFunc();
    spot_.gotoAndStop(2);
  }

 private:
  void use() {
    if (Clip* mover = spot_.parent()) mover->stop();
    if (ZoomBoard* board = boardAbove(spot_, 3)) {
      for (int k : kNewViews) board->addObjFun(k);
      spot_.parent()->parent()->parent()->get("nc").visible = false;
    }
    spot_.get("d1").gotoAndPlay(2);
  }

  Clip& spot_;
  Parts p_;
};

class Symbol432_881 : public Behaviour {
 public:
  Symbol432_881(Clip& c, Parts) {
    c.setScript(1, [&c] { c.stop(); });
    c.setScript(15, [&c] {
      if (Clip* p = c.parent())
        if (auto* spot = p->as<Symbol5copy16_879>()) spot->endFun1();
    });
    c.setScript(16, [&c] { c.stop(); });
  }
};

// Item 15, then three white stones (the counted item 29); the first waits for the clue of the portrait.
class Symbol97_1037 : public Behaviour {
 public:
  Symbol97_1037(Clip& c, Parts p) : clip_(c), p_(p) {
    c.setScript(1, [this] {
      clip_.stop();
      if (isDone(p_.ctx.my().HitArr, 15)) return clip_.gotoAndStop(2);
      Clip& after = clip_.get("d2");
      after.alpha = 0;
      wireUse(p_.ctx, p_.inv, clip_, clip_.get("mc1"), "mc1_fun1",
              {.item = 15, .picture = &after, .then = [this](Clip& s) {
                 p_.ctx.EnabledFunc();
                 s.gotoAndStop(2);
               }});
    });
    place(2, 7, "s1", "mc2", "a2", 3, true, false);
    gateOpensAt(p.ctx, c, 12);
    place(13, 8, "s2", "mc3", "a4", 14, false, false);
    gateOpensAt(p.ctx, c, 24);
    place(25, 9, "s3", "mc4", nullptr, 26, false, true);
    c.setScript(37, [this] {
      if (ZoomBoard* board = boardAbove(clip_, 2)) board->endFun1();
      if (Clip* view = clip_.parent()) view->gotoAndPlay(3);
    });
    c.setScript(38, [this] { clip_.stop(); });
  }

 private:
  // A waiting stage for one stone: `piece` is its WhiteArr entry, the animation plays from `playFrom`.
  void place(int frame, int piece, const char* picture, const char* spot, const char* next, int playFrom,
             bool needsClue, bool retires) {
    clip_.setScript(frame, [=, this] {
      clip_.stop();
      if (isDone(p_.ctx.my().WhiteArr, piece)) return next ? clip_.gotoAndStop(next) : clip_.gotoAndStop(38);
      clip_.get(picture).alpha = 0;
      Clip& mc = clip_.get(spot);
      makeButton(mc);
      mc.on("click", std::string(spot) + "_fun1",
            [=, this] { placeStone(piece, picture, playFrom, needsClue, retires); });
    });
  }

  void placeStone(int piece, const char* picture, int playFrom, bool needsClue, bool retires) {
    MyVar& m = p_.ctx.my();
    Inventory& inv = p_.inv;
    if ((needsClue && !isDone(m.openArr, 8)) || !inv.selected(29)) return refuseItem(p_.ctx, inv, clip_);
    inv.slotsToFirstFrame();
    if (isDone(m.WhiteArr, piece)) return;
    put(m.WhiteArr, piece, 0);
    m.WhiteCount -= 1;
    int placed = 0;
    for (int stone : kStones) placed += isDone(m.WhiteArr, stone) ? 1 : 0;
    p_.ctx.narration().say("Used: " + itemName(29) + ". " + std::to_string(placed) + " of " +
                           std::to_string(std::size(kStones)) + " stones in place");
    inv.WtextFun();
    p_.ctx.DisabledFunc();
    if (retires)
      if (ZoomBoard* board = boardAbove(clip_, 2)) board->arrSpliceFun(3);
    inv.icon(29).gotoAndStop(1);
    p_.ctx.stage().tween(clip_.get(picture), kUseFadeSeconds, {.alpha = 1},
                         whileAlive(clip_, [playFrom](Clip& c) { c.gotoAndPlay(playFrom); }));
  }

  Clip& clip_;
  Parts p_;
};

// The bench drawers: a zoom view whose close-up holds the white-stone board; once the board is full it
// plays on in the scene to its closed look with the shell.
class Symbol42_1034 : public Behaviour {
 public:
  Symbol42_1034(Clip& v, Parts p) {
    v.setScript(1, [&v, p] {
      v.stop();
      if (isDone(p.ctx.my().WhiteArr, 9)) v.gotoAndStop(25);
    });
    v.setScript(2, [&v, p] {
      v.stop();
      wireBackControl(p.ctx, v);
    });
    gateOpensAt(p.ctx, v, 24);
    v.setScript(25, [&v, p] {
      v.stop();
      offerPickup(p, v.get("pt2"), 38, "pt2_fun_2");
    });
  }
};

template <class T>
void add(Stage& stage, const char* cls, Parts p) {
  stage.registerBehaviour(cls, [p](Clip& c) { return std::make_unique<T>(c, p); });
}

}  // namespace

void registerMultiSpotChains(Stage& stage, Parts p) {
  add<Symbol5copy16_879>(stage, "Symbol5copy16_879", p);
  add<Symbol432_881>(stage, "Symbol432_881", p);
  add<Symbol97_1037>(stage, "Symbol97_1037", p);
  add<Symbol42_1034>(stage, "Symbol42_1034", p);
}

}  // namespace er
