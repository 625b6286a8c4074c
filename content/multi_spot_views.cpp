// Multi-spot views: clips whose frames are stages. Each waiting stage's script moves on at once when its
// flag is already done, so a clip built again (scene change, board close, continue) shows the first
// stage still to do.
#include <array>

#include "content/content_clips.h"
#include "content/hints.h"
#include "content/released_pickup.h"
#include "content/stage_steps.h"
#include "content/two_gift_table.h"
#include "content/zoom_board.h"
#include "inventory/inventory.h"
#include "inventory/parts.h"
#include "inventory/use_step.h"

namespace er {

namespace {

void spliceAt(Clip& clip, int levels, int view) {
  if (ZoomBoard* board = boardAbove(clip, levels)) board->arrSpliceFun(view);
}

// Item 51, a hatch, then three turns of the crank; gives item 45. No board call: it lies on a closed look.
class Symbol111copy_1073 : public Behaviour {
 public:
  Symbol111copy_1073(Clip& c, Parts p) {
    c.setScript(1, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().HitArr, 51)) return c.gotoAndStop(2);
      Clip& after = c.get("d2");
      after.alpha = 0;
      wireUse(p.ctx, p.inv, c, c.get("mc1"), "mc1_fun1",
              {.item = 51,
               .picture = &after,
               .then =
                   [p](Clip& s) {
                     p.ctx.EnabledFunc();
                     s.gotoAndStop(2);
                   }},
              [p] { showMessage(p.ctx, 32); });
    });
    c.setScript(2, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().openArr, 9)) return c.gotoAndStop(3);
      wireOpening(p.ctx, c.get("mc2"), "mc2_fun1", 9, [&c] { c.gotoAndStop(3); });
    });
    // The crank drives the three stages from here on.
    c.setScript(3, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().openArr, 17)) c.gotoAndStop("a2");
    });
    c.setScript(4, [p] {
      p.ctx.DisabledFunc();
      put(p.ctx.my().openArr, 17, 0);
    });
    gateOpensAt(p.ctx, c, 17);
    c.setScript(18, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().openArr, 18)) c.gotoAndStop("a4");
    });
    c.setScript(19, [p] {
      p.ctx.DisabledFunc();
      put(p.ctx.my().openArr, 18, 0);
    });
    gateOpensAt(p.ctx, c, 31);
    c.setScript(32, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().openArr, 19)) c.gotoAndStop(49);
    });
    c.setScript(33, [p] {
      p.ctx.DisabledFunc();
      put(p.ctx.my().openArr, 19, 0);
    });
    gateOpensAt(p.ctx, c, 48);
    c.setScript(49, [&c, p] {
      c.stop();
      offerPickup(p, c.get("pt2"), 45, "pt2_fun_2");
    });
  }
};

// The crank of the three-stage box: each tap plays the next stage of its parent.
class Symbol387_1091 : public Behaviour {
 public:
  Symbol387_1091(Clip& c, Parts p) {
    c.setScript(1, [&c, p] {
      c.stop();
      Clip& mc = c.get("mc");
      makeButton(mc);
      mc.on("click", "mc_Fun", [&c, &mc, p] {
        Clip* parent = c.parent();
        if (!parent) return;
        const List& open = p.ctx.my().openArr;
        if (!isDone(open, 17)) {
          parent->play();
        } else if (!isDone(open, 18)) {
          parent->gotoAndPlay("a3");
        } else if (!isDone(open, 19)) {
          mc.buttonMode = false;
          mc.off("click", "mc_Fun");
          parent->gotoAndPlay("a5");
        }
      });
    });
  }
};

// Item 51, then two openings; gives item 45, whose take retires view 6.
class Symbol73_318 : public Behaviour {
 public:
  Symbol73_318(Clip& c, Parts p) {
    c.setScript(1, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().HitArr, 51)) return c.gotoAndStop(2);
      Clip& after = c.get("d2");
      after.alpha = 0;
      wireUse(p.ctx, p.inv, c, c.get("mc1"), "mc1_fun1",
              {.item = 51, .picture = &after, .then = [p](Clip& s) {
                 p.ctx.EnabledFunc();
                 s.gotoAndStop(2);
               }});
    });
    c.setScript(2, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().openArr, 9)) return c.gotoAndStop("a2");
      wireOpening(p.ctx, c.get("mc2"), "mc2_fun1", 9, [&c] { c.gotoAndPlay(3); });
    });
    gateClosesAt(p.ctx, c, 3);
    gateOpensAt(p.ctx, c, 58);
    c.setScript(59, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().openArr, 10)) return c.gotoAndStop(60);
      wireOpening(p.ctx, c.get("mc3"), "mc3_fun1", 10, [&c] { c.gotoAndStop("a3"); });
    });
    c.setScript(60, [&c, p] {
      c.stop();
      offerPickup(p, c.get("pt2"), 45, "pt2_fun_2", [&c] { spliceAt(c, 2, 6); });
    });
  }
};

// Item 45 used three times: the first two uses hide a part of its icon and keep it, the third spends it.
class Symbol55_109 : public Behaviour {
 public:
  Symbol55_109(Clip& c, Parts p) {
    // frame, openArr entry, spot, after-picture, icon part hidden (none: the use spends the item), the
    // next waiting stage (none: the last frame), where the animation starts (none: frame 2), gate frame
    struct StageRow {
      int frame, opening;
      const char *spot, *after, *iconPart, *next, *playFrom;
      int gate;
    };
    static constexpr StageRow kStages[] = {
        {1, 5, "mc1", "d1", "d1", "a2", nullptr, 12},
        {13, 6, "mc2", "d2", "d2", "a4", "a3", 24},
        {25, 7, "mc3", "d3", nullptr, nullptr, "a5", 36},
    };
    for (const StageRow& s : kStages) {
      const char* playLabel = s.playFrom;
      c.setScript(s.frame, [&c, &s, playLabel, p] {
        c.stop();
        Inventory& inv = p.inv;
        if (isDone(p.ctx.my().openArr, s.opening)) {
          if (s.iconPart) inv.icon(45).get(s.iconPart).visible = false;
          return s.next ? c.gotoAndStop(s.next) : c.gotoAndStop(37);
        }
        Clip& after = c.get(s.after);
        after.alpha = 0;
        UseStep step{
            .item = 45,
            .flags = &MyVarFields::openArr,
            .flag = s.opening,
            .spend = !s.iconPart,
            .picture = &after,
            .then = [playLabel](Clip& v) { playLabel ? v.gotoAndPlay(playLabel) : v.gotoAndPlay(2); }};
        if (s.iconPart) step.beforeGate = [&s, p] { p.inv.icon(45).get(s.iconPart).visible = false; };
        wireUse(p.ctx, p.inv, c, c.get(s.spot), std::string(s.spot) + "_fun1", std::move(step));
      });
      gateOpensAt(p.ctx, c, s.gate);
    }
    c.setScript(37, [&c, p] {
      c.stop();
      offerPickup(p, c.get("pt2"), 46, "pt2_fun_2", [&c] { spliceAt(c, 2, 13); });
    });
  }
};

class TwoGifts : public Behaviour {
 public:
  TwoGifts(Clip& c, const TwoGiftRow& row, Parts p) {
    c.setScript(1, [&c, &row, p] {
      c.stop();
      if (isDone(p.ctx.my().HitArr, row.item)) return c.gotoAndStop(row.lastFrame);
      Clip& after = c.get("d2");
      after.alpha = 0;
      wireUse(p.ctx, p.inv, c, c.get("mc1"), "mc1_fun1",
              {.item = row.item, .picture = &after, .then = [](Clip& s) { s.gotoAndPlay(2); }});
    });
    gateOpensAt(p.ctx, c, row.lastFrame - 1);
    c.setScript(row.lastFrame, [&c, &row, p] {
      c.stop();
      auto after = [&c, &row, p] {
        for (int id : row.group)
          if (id && !isDone(p.ctx.my().ObjArr, id)) return;
        spliceAt(c, 2, row.view);
      };
      offerPickup(p, c.get("pt2"), row.pt2Item, "pt2_fun_2", after);
      offerPickup(p, c.get("pt1"), row.pt1Item, "pt1_fun_2", after);
    });
  }
};

// The great lock of the exit view: item 39, then the last use of the game, item 61, after which the view
// that holds the lock plays its closing animation.
class Symbol74_187 : public Behaviour {
 public:
  Symbol74_187(Clip& c, Parts p) {
    c.setScript(1, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().HitArr, 39)) return c.gotoAndStop("a2");
      Clip& after = c.get("d2");
      after.alpha = 0;
      wireUse(p.ctx, p.inv, c, c.get("mc1"), "mc1_fun1",
              {.item = 39, .picture = &after, .then = [](Clip& s) { s.gotoAndPlay(2); }});
    });
    gateOpensAt(p.ctx, c, 34);
    c.setScript(35, [&c, p] {
      c.stop();
      if (isDone(p.ctx.my().HitArr, 61)) return;
      Clip& after = c.get("d1");
      after.alpha = 0;
      wireUse(p.ctx, p.inv, c, c.get("mc2"), "mc2_fun1",
              {.item = 61,
               .picture = &after,
               .afterGate = [&c] { spliceAt(c, 2, 20); },
               .then =
                   [](Clip& s) {
                     if (Clip* holder = s.parent()) holder->gotoAndPlay(3);
                   }});
    });
  }
};

template <class T>
void add(Stage& stage, const char* cls, Parts p) {
  stage.registerBehaviour(cls, [p](Clip& c) { return std::make_unique<T>(c, p); });
}

}  // namespace

void registerMultiSpotViews(Stage& stage, Parts p) {
  add<Symbol111copy_1073>(stage, "Symbol111copy_1073", p);
  add<Symbol387_1091>(stage, "Symbol387_1091", p);
  add<Symbol73_318>(stage, "Symbol73_318", p);
  add<Symbol55_109>(stage, "Symbol55_109", p);
  add<Symbol74_187>(stage, "Symbol74_187", p);
  for (const TwoGiftRow& row : kTwoGifts)
    stage.registerBehaviour(row.cls, [&row, p](Clip& c) { return std::make_unique<TwoGifts>(c, row, p); });
}

}  // namespace er
