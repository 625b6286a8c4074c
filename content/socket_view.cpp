// The socket view lying on its scene: a closed chest showing which of its five items are in, a close-up
// holding the ordered five-item socket, and the chest's opening once the socket plays it on. While the
// close-up is open the root's left arrow is hidden, so the close-up's own back control is the way out.
#include "content/content_clips.h"
#include "inventory/inventory.h"
#include "inventory/parts.h"
#include "shell/controls.h"

namespace er {

namespace {

constexpr int kItems[] = {34, 37, 16, 35, 38};
constexpr int kOpenFrame = 21;

class Symbol95_1010 : public Behaviour {
 public:
  Symbol95_1010(Clip& view, Parts p) : view_(view), p_(p) {
    view.setScript(1, [this] { closed(); });
    view.setScript(2, [this] { closeUp(); });
    view.setScript(3, [this] { p_.ctx.child("Left_btn").visible = true; });
    view.setScript(20, [this] { p_.ctx.EnabledFunc(); });
    view.setScript(kOpenFrame, [this] {
      view_.stop();
      p_.ctx.EnabledFunc();
    });
  }

 private:
  void closed() {
    view_.stop();
    const List& hit = p_.ctx.my().HitArr;
    bool all = true;
    for (int id : kItems) all = all && isDone(hit, id);
    if (all) return view_.gotoAndStop(kOpenFrame);
    for (int i = 0; i < 5; ++i) view_.get("s" + std::to_string(i + 1)).alpha = isDone(hit, kItems[i]) ? 1 : 0;
    Clip& rc = view_.get("rc");
    makeButton(rc);
    rc.on("click", "rc_fun", [this] {
      p_.ctx.child("Left_btn").visible = false;
      view_.gotoAndStop(2);
      p_.ctx.transitions().viewChanged();
    });
  }

  void closeUp() {
    view_.stop();
    Clip& back = view_.get("Down_btn");
    makeButton(back);
    back.on("click", "Down_btnFun", [this] {
      p_.ctx.child("Left_btn").visible = true;
      view_.gotoAndStop(1);
      p_.ctx.transitions().viewChanged();
    });
  }

  Clip& view_;
  Parts p_;
};

}  // namespace

void registerSocketView(Stage& stage, Parts p) {
  stage.registerBehaviour("Symbol95_1010", [p](Clip& c) { return std::make_unique<Symbol95_1010>(c, p); });
}

}  // namespace er
