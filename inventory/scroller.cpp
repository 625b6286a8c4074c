// The scroller of the strip (`pannals`): its content moves by pages of 390 px between the first page
// (y 0) and the fifth (y -1560); each move closes the input gate until it ends.
#include <memory>

#include "inventory/inventory.h"
#include "inventory/inventory_clips.h"
#include "shell/context.h"
#include "shell/controls.h"

namespace er {

namespace {

constexpr double kPage = 390;
constexpr double kLastPageY = -4 * kPage;
constexpr double kPageMoveSeconds = 0.5;

class Scroller : public Behaviour {
 public:
  Scroller(Clip& clip, Context& ctx, Inventory& inv) : clip_(clip), ctx_(ctx), inv_(inv) {
    clip.setScript(1, [this] {
      clip_.stop();
      arr_Fun();
    });
  }

 private:
  Clip& content() const { return clip_.get("content"); }

  // Handlers are never removed: once both arrows are wired, their own bound checks decide.
  void arr_Fun() {
    double y = content().y;
    if (y > kLastPageY) {
      Clip& up = clip_.get("Up_Arr");
      makeButton(up);
      up.on("press", "udown_fun", [this] { udown_fun(); });
    }
    if (y <= 0) {
      Clip& down = clip_.get("Down_Arr");
      makeButton(down);
      down.on("click", "ddown_fun", [this] { ddown_fun(); });
    }
  }

  void udown_fun() {
    if (content().y > kLastPageY) move(-kPage);
  }
  void ddown_fun() {
    if (content().y < 0) move(kPage);
  }

  void move(double by) {
    ctx_.DisabledFunc();
    inv_.panMdFun();
    std::weak_ptr<Clip> self = clip_.shared_from_this();
    ctx_.stage().tween(content(), kPageMoveSeconds, {.y = content().y + by}, [this, self] {
      if (self.lock()) endFun();
    });
  }

  void endFun() {
    ctx_.EnabledFunc();
    arr_Fun();
  }

  Clip& clip_;
  Context& ctx_;
  Inventory& inv_;
};

}  // namespace

void registerScroller(Stage& stage, Context& ctx, Inventory& inv) {
  stage.registerBehaviour("Symbol407copy_494",
                          [&ctx, &inv](Clip& c) { return std::make_unique<Scroller>(c, ctx, inv); });
}

}  // namespace er
