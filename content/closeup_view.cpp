// Close-up views: every frame stops and chooses its look from the state record, so a view returned to
// frame 1 by its board shows the right closed look at once. The exit view plays the end of the game.
#include "content/closeup_families.h"
#include "content/closeup_view_table.h"
#include "content/zoom_board.h"
#include "content/zoom_views.h"
#include "inventory/parts.h"

namespace er {

bool done(const MyVar& my, FlagTest flag) {
  if (!flag.list) return false;
  const List& list = my.*flag.list;
  if (flag.list == &MyVarFields::PuzzleArr) return at(list, flag.index) == Value("Done");
  return isDone(list, flag.index);
}

namespace {

class CloseupView : public Behaviour {
 public:
  CloseupView(Clip& view, const CloseupViewRow& row, Parts p) : view_(view), row_(row), p_(p) {
    int last = view.totalFrames();
    for (int f = 1; f <= (row.finale ? 2 : last); ++f) view.setScript(f, [this, f] { enter(f); });
    if (row.finale && last > 3) {
      view.setScript(3, [this] { startFinale(); });
      view.setScript(last, [this] { endFinale(); });
    }
  }

 private:
  void enter(int f) {
    view_.stop();
    for (int open : row_.openFrames)
      if (open == f) wireBackControl(p_.ctx, view_);
    const MyVar& my = p_.ctx.my();
    if (f == 1) {
      if (done(my, row_.closedTest)) {
        view_.gotoAndStop(row_.doneFrame ? row_.doneFrame : view_.totalFrames());
        return;
      }
      if (row_.closedChild)
        view_.get(row_.closedChild).visible = done(my, row_.childFlag) == row_.childShownWhenDone;
    } else if (f == 2) {
      if (row_.clue) put(p_.ctx.my().openArr, row_.clue, 0);
      if (done(my, row_.openTest)) view_.gotoAndStop(3);
    } else if (f == 3) {
      if (row_.afterItem && isDone(my.ObjArr, row_.afterItem)) view_.get("pt2").visible = false;
      if (done(my, row_.afterTest)) view_.gotoAndStop(view_.totalFrames());
    }
  }

  // Started by the last use of the game with the input gate closed; the view plays on to its last frame.
  void startFinale() {
    Context& ctx = p_.ctx;
    if (ZoomBoard* board = boardAbove(view_, 1)) {
      board->endFun1();
      // The board puts the view back among the closed looks; the closing animation covers the whole
      // scene, so it is drawn above them.
      if (Clip* holder = view_.parent()) holder->setDepth(view_, int(holder->children().size()) - 1);
    }
    ctx.child("Right_btn").visible = false;
    ctx.child("Left_btn").visible = false;
  }

  void endFinale() {
    view_.stop();
    Context& ctx = p_.ctx;
    ctx.EnabledFunc();
    ctx.screens().allremovedfuns();
    ctx.root().gotoAndStop("finalpages");
  }

  Clip& view_;
  const CloseupViewRow& row_;
  Parts p_;
};

}  // namespace

void registerCloseupViewFamily(Stage& stage, Parts p) {
  for (const CloseupViewRow& row : kCloseupViews)
    stage.registerBehaviour(row.cls, [&row, p](Clip& c) { return std::make_unique<CloseupView>(c, row, p); });
}

void registerCloseupFamilies(Stage& stage, Parts p) {
  registerCloseupViewFamily(stage, p);
  registerStateLadder(stage, p);
  registerMover(stage, p);
  registerTapReactions(stage, p);
  registerHorses(stage, p);
}

}  // namespace er
