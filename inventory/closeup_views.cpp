// The close-up overlay `panel`: one frame per inspectable item. Four of its views turn the inspected
// item into a product; each view's frames are its stages, and its first frame finds the stage from the
// record every time the overlay shows it.
#include <functional>
#include <memory>

#include "inventory/inventory.h"
#include "inventory/inventory_clips.h"
#include "inventory/parts.h"
#include "inventory/use_step.h"
#include "inventory/wrong_item.h"
#include "shell/context.h"
#include "shell/controls.h"

namespace er {

namespace {

constexpr double kFadeInSeconds = kUseFadeSeconds;

using Then = std::function<void(Clip& view)>;

std::function<void()> later(Clip& view, Then then) { return whileAlive(view, std::move(then)); }

// A spot of the view that takes item `item` when it is selected in the strip: the item is spent and the
// after-picture fades in with the gate closed; `then` goes on from there. Without the item selected a tap
// does nothing.
void wireUseSpot(const Parts& p, Clip& view, const char* spot, int item, const char* after, Then then) {
  wireUse(p.ctx, p.inv, view, view.get(spot), std::string(spot) + "_fun1",
          {.item = item, .picture = &view.get(after), .then = std::move(then)});
}

// The product's pickup `pt2`: taking it removes the inspected item and closes the overlay while the copy
// flies into the strip.
void setUpProduct(const Parts& p, Clip& view, int inspected, int product) {
  Clip& pt2 = view.get("pt2");
  pt2.tabEnabled = false;
  if (isDone(p.ctx.my().ObjArr, product)) {
    pt2.visible = false;
    return;
  }
  pt2.buttonMode = true;
  pt2.on("press", "pt2_fun_2", [p, &pt2, inspected, product] {
    MyVar& my = p.ctx.my();
    if (my.array.size() > size_t(my.INVCount)) return;
    put(my.ObjArr, product, 0);
    p.inv.PanelSpliceFun(inspected);
    p.inv.subtakeInv(pt2, product);
    pt2.off("press", "pt2_fun_2");
    p.ctx.child("panel").gotoAndStop(1);
  });
}

// Item 40: item 4 on mc1, then item 60 on mc2, yield item 61.
class Symbol184_390 : public Behaviour {
 public:
  Symbol184_390(Clip& v, Parts p) {
    v.setScript(1, [&v, p] {
      v.stop();
      if (isDone(p.ctx.my().HitArr, 4)) return v.gotoAndStop(2);
      v.get("d2").alpha = 0;
      wireUseSpot(p, v, "mc1", 4, "d2", [p](Clip& view) {
        p.ctx.EnabledFunc();
        view.gotoAndStop(2);
      });
    });
    v.setScript(2, [&v, p] {
      v.stop();
      if (isDone(p.ctx.my().HitArr, 60)) return v.gotoAndStop(3);
      v.get("d1").alpha = 0;
      wireUseSpot(p, v, "mc2", 60, "d1", [p](Clip& view) {
        p.ctx.EnabledFunc();
        view.gotoAndStop(3);
      });
    });
    v.setScript(3, [&v, p] {
      v.stop();
      p.ctx.EnabledFunc();
      setUpProduct(p, v, 40, 61);
    });
  }
};

// Item 57: opened by a tap, yields item 48.
class Symbol185_399 : public Behaviour {
 public:
  Symbol185_399(Clip& v, Parts p) {
    v.setScript(1, [&v, p] {
      v.stop();
      if (isDone(p.ctx.my().openArr, 12)) return v.gotoAndStop(8);
      Clip& mc1 = v.get("mc1");
      makeButton(mc1);
      mc1.on("click", "mc1_fun1", [&v, p] {
        put(p.ctx.my().openArr, 12, 0);
        v.gotoAndPlay(2);
      });
    });
    v.setScript(2, [p] { p.ctx.DisabledFunc(); });
    v.setScript(7, [p] { p.ctx.EnabledFunc(); });
    v.setScript(8, [&v, p] {
      v.stop();
      p.ctx.EnabledFunc();
      setUpProduct(p, v, 57, 48);
    });
  }
};

// Item 32: item 54 on mc1 starts its animation, which ends on the pickup of item 33.
class Symbol187_405 : public Behaviour {
 public:
  Symbol187_405(Clip& v, Parts p) {
    v.setScript(1, [&v, p] {
      v.stop();
      if (isDone(p.ctx.my().HitArr, 54)) return v.gotoAndStop(31);
      v.get("d2").alpha = 0;
      // The gate stays closed while the animation plays; frame 30 opens it.
      wireUseSpot(p, v, "mc1", 54, "d2", [](Clip& view) { view.gotoAndPlay(2); });
    });
    v.setScript(30, [p] { p.ctx.EnabledFunc(); });
    v.setScript(31, [&v, p] {
      v.stop();
      p.ctx.EnabledFunc();
      setUpProduct(p, v, 32, 33);
    });
  }
};

// Item 59: three black pieces (counted item 22) on the places s1, s2, s3 yield item 55.
class Symbol189_411 : public Behaviour {
 public:
  Symbol189_411(Clip& v, Parts p) : p_(p) {
    v.setScript(1, [this, &v] {
      v.stop();
      if (allPlaced()) return v.gotoAndStop(2);
      const List& black = p_.ctx.my().BlackArr;
      const char* places[] = {"s1", "s2", "s3"};
      for (const char* s : places) v.get(s).alpha = 0;
      for (int k = 0; k < 3; ++k)
        if (isDone(black, 7 + k)) v.get(places[k]).alpha = 1;
      Clip& mc1 = v.get("mc1");
      makeButton(mc1);
      mc1.on("click", "mc1_fun1", [this, &v] { placePiece(v); });
    });
    v.setScript(2, [this, &v] {
      v.stop();
      setUpProduct(p_, v, 59, 55);
    });
  }

 private:
  bool allPlaced() const {
    const List& black = p_.ctx.my().BlackArr;
    return isDone(black, 7) && isDone(black, 8) && isDone(black, 9);
  }

  // The spot stays wired for the next piece.
  void placePiece(Clip& v) {
    Inventory& inv = p_.inv;
    if (!inv.selected(22)) return refuseItem(p_.ctx, inv, v);
    inv.slotsToFirstFrame();
    MyVar& my = p_.ctx.my();
    List& black = my.BlackArr;
    const char* place = nullptr;
    if (!isDone(black, 7)) {
      put(black, 7, 0);
      place = "s1";
    } else if (at(black, 8) == Value(1)) {
      put(black, 8, 0);
      place = "s2";
    } else if (isDone(black, 8) && at(black, 9) == Value(1)) {
      put(black, 9, 0);
      place = "s3";
    }
    if (!place) return;
    my.BlackCount -= 1;
    inv.BtextFun();
    p_.ctx.DisabledFunc();
    inv.icon(22).gotoAndStop(1);
    p_.ctx.stage().tween(v.get(place), kFadeInSeconds, {.alpha = 1}, later(v, [this](Clip& view) {
                           p_.ctx.EnabledFunc();
                           if (allPlaced()) view.gotoAndStop(2);
                         }));
  }

  Parts p_;
};

// Item 25's picture is the clue of the lights: seeing it is what the lights wait for.
class Symbol545_404 : public Behaviour {
 public:
  Symbol545_404(Clip& c, Parts p) {
    c.setScript(1, [&c, p] {
      c.stop();
      put(p.ctx.my().openArr, 13, 0);
    });
  }
};

// The overlay's close button: closes it without change and deselects everything.
class Symbol179copy2_397 : public Behaviour {
 public:
  Symbol179copy2_397(Clip& c, Parts p) {
    c.setScript(1, [&c, p] {
      c.stop();
      makeButton(c);
      c.on("click", "mFun", [p] {
        p.inv.panMdFun();
        p.ctx.child("ntxt").gotoAndStop("end");
        p.ctx.child("panel").gotoAndStop(1);
      });
    });
  }
};

template <class T>
void add(Stage& stage, const char* cls, Parts p) {
  stage.registerBehaviour(cls, [p](Clip& c) { return std::make_unique<T>(c, p); });
}

}  // namespace

void registerCloseupViews(Stage& stage, Context& ctx, Inventory& inv) {
  const Parts p{ctx, inv};
  add<Symbol184_390>(stage, "Symbol184_390", p);
  add<Symbol185_399>(stage, "Symbol185_399", p);
  add<Symbol187_405>(stage, "Symbol187_405", p);
  add<Symbol189_411>(stage, "Symbol189_411", p);
  add<Symbol545_404>(stage, "Symbol545_404", p);
  add<Symbol179copy2_397>(stage, "Symbol179copy2_397", p);
}

}  // namespace er
