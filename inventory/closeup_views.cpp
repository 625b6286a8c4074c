// The close-up overlay `panel`: one frame per inspectable item. Four of its views turn the inspected
// item into a product; each view's frames are its stages, and its first frame finds the stage from the
// record every time the overlay shows it.
#include <functional>
#include <memory>

#include "inventory/inventory.h"
#include "inventory/inventory_clips.h"
#include "inventory/use_step.h"
#include "inventory/wrong_item.h"
#include "shell/ads.h"
#include "shell/controls.h"

namespace er {

namespace {

constexpr double kFadeInSeconds = kUseFadeSeconds;

using Then = std::function<void(Clip& view)>;

std::function<void()> later(Clip& view, Then then) { return whileAlive(view, std::move(then)); }

// A spot of the view that takes item `item` when it is selected in the strip: the item is spent and the
// after-picture fades in with the gate closed; `then` goes on from there. Without the item selected a tap
// does nothing.
void wireUseSpot(Clip& view, const char* spot, int item, const char* after, Then then) {
  wireUse(view, view.get(spot), std::string(spot) + "_fun1",
          {.item = item, .picture = &view.get(after), .then = std::move(then)});
}

// The product's pickup `pt2`: taking it removes the inspected item and closes the overlay while the copy
// flies into the strip.
void setUpProduct(Clip& view, int inspected, int product) {
  Clip& pt2 = view.get("pt2");
  pt2.tabEnabled = false;
  Ads& ads = adsOf(view);
  if (isDone(ads.my().ObjArr, product)) {
    pt2.visible = false;
    return;
  }
  pt2.buttonMode = true;
  pt2.on("press", "pt2_fun_2", [&pt2, inspected, product] {
    Ads& a = adsOf(pt2);
    if (a.my().array.size() > size_t(a.my().INVCount)) return;
    put(a.my().ObjArr, product, 0);
    a.inventory().PanelSpliceFun(inspected);
    a.inventory().subtakeInv(pt2, product);
    pt2.off("press", "pt2_fun_2");
    a.child("panel").gotoAndStop(1);
  });
}

// Item 40: item 4 on mc1, then item 60 on mc2, yield item 61.
class Symbol184_390 : public Behaviour {
 public:
  explicit Symbol184_390(Clip& v) {
    v.setScript(1, [&v] {
      v.stop();
      if (isDone(adsOf(v).my().HitArr, 4)) return v.gotoAndStop(2);
      v.get("d2").alpha = 0;
      wireUseSpot(v, "mc1", 4, "d2", [](Clip& view) {
        adsOf(view).EnabledFunc();
        view.gotoAndStop(2);
      });
    });
    v.setScript(2, [&v] {
      v.stop();
      if (isDone(adsOf(v).my().HitArr, 60)) return v.gotoAndStop(3);
      v.get("d1").alpha = 0;
      wireUseSpot(v, "mc2", 60, "d1", [](Clip& view) {
        adsOf(view).EnabledFunc();
        view.gotoAndStop(3);
      });
    });
    v.setScript(3, [&v] {
      v.stop();
      adsOf(v).EnabledFunc();
      setUpProduct(v, 40, 61);
    });
  }
};

// Item 57: opened by a tap, yields item 48.
class Symbol185_399 : public Behaviour {
 public:
  explicit Symbol185_399(Clip& v) {
    v.setScript(1, [&v] {
      v.stop();
      if (isDone(adsOf(v).my().openArr, 12)) return v.gotoAndStop(8);
      Clip& mc1 = v.get("mc1");
      makeButton(mc1);
      mc1.on("click", "mc1_fun1", [&v] {
        put(adsOf(v).my().openArr, 12, 0);
        v.gotoAndPlay(2);
      });
    });
    v.setScript(2, [&v] { adsOf(v).DisabledFunc(); });
    v.setScript(7, [&v] { adsOf(v).EnabledFunc(); });
    v.setScript(8, [&v] {
      v.stop();
      adsOf(v).EnabledFunc();
      setUpProduct(v, 57, 48);
    });
  }
};

// Item 32: item 54 on mc1 starts its animation, which ends on the pickup of item 33.
class Symbol187_405 : public Behaviour {
 public:
  explicit Symbol187_405(Clip& v) {
    v.setScript(1, [&v] {
      v.stop();
      if (isDone(adsOf(v).my().HitArr, 54)) return v.gotoAndStop(31);
      v.get("d2").alpha = 0;
      // The gate stays closed while the animation plays; frame 30 opens it.
      wireUseSpot(v, "mc1", 54, "d2", [](Clip& view) { view.gotoAndPlay(2); });
    });
    v.setScript(30, [&v] { adsOf(v).EnabledFunc(); });
    v.setScript(31, [&v] {
      v.stop();
      adsOf(v).EnabledFunc();
      setUpProduct(v, 32, 33);
    });
  }
};

// Item 59: three black pieces (counted item 22) on the places s1, s2, s3 yield item 55.
class Symbol189_411 : public Behaviour {
 public:
  explicit Symbol189_411(Clip& v) {
    v.setScript(1, [&v] {
      v.stop();
      if (allPlaced(v)) return v.gotoAndStop(2);
      const List& black = adsOf(v).my().BlackArr;
      const char* places[] = {"s1", "s2", "s3"};
      for (const char* s : places) v.get(s).alpha = 0;
      for (int k = 0; k < 3; ++k)
        if (isDone(black, 7 + k)) v.get(places[k]).alpha = 1;
      Clip& mc1 = v.get("mc1");
      makeButton(mc1);
      mc1.on("click", "mc1_fun1", [&v] { placePiece(v); });
    });
    v.setScript(2, [&v] {
      v.stop();
      setUpProduct(v, 59, 55);
    });
  }

 private:
  static bool allPlaced(Clip& v) {
    const List& black = adsOf(v).my().BlackArr;
    return isDone(black, 7) && isDone(black, 8) && isDone(black, 9);
  }

  // The spot stays wired for the next piece.
  static void placePiece(Clip& v) {
    Ads& ads = adsOf(v);
    Inventory& inv = ads.inventory();
    if (!inv.selected(22)) return refuseItem(v);
    inv.slotsToFirstFrame();
    List& black = ads.my().BlackArr;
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
    ads.my().BlackCount -= 1;
    inv.BtextFun();
    ads.DisabledFunc();
    inv.icon(22).gotoAndStop(1);
    ads.game().stage.tween(v.get(place), kFadeInSeconds, {.alpha = 1}, later(v, [](Clip& view) {
                             adsOf(view).EnabledFunc();
                             if (allPlaced(view)) view.gotoAndStop(2);
                           }));
  }
};

// Item 25's picture is the clue of the lights: seeing it is what the lights wait for.
class Symbol545_404 : public Behaviour {
 public:
  explicit Symbol545_404(Clip& c) {
    c.setScript(1, [&c] {
      c.stop();
      put(adsOf(c).my().openArr, 13, 0);
    });
  }
};

// The overlay's close button: closes it without change and deselects everything.
class Symbol179copy2_397 : public Behaviour {
 public:
  explicit Symbol179copy2_397(Clip& c) {
    c.setScript(1, [&c] {
      c.stop();
      makeButton(c);
      c.on("click", "mFun", [&c] {
        Ads& ads = adsOf(c);
        ads.inventory().panMdFun();
        ads.child("ntxt").gotoAndStop("end");
        ads.child("panel").gotoAndStop(1);
      });
    });
  }
};

template <class T>
void add(Stage& stage, const char* cls) {
  stage.registerBehaviour(cls, [](Clip& c) { return std::make_unique<T>(c); });
}

}  // namespace

void registerCloseupViews(Stage& stage) {
  add<Symbol184_390>(stage, "Symbol184_390");
  add<Symbol185_399>(stage, "Symbol185_399");
  add<Symbol187_405>(stage, "Symbol187_405");
  add<Symbol189_411>(stage, "Symbol189_411");
  add<Symbol545_404>(stage, "Symbol545_404");
  add<Symbol179copy2_397>(stage, "Symbol179copy2_397");
}

}  // namespace er
