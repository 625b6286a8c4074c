// Collection views: clips on the open frame of a zoom view that hold several things to collect and
// retire their view only once everything they test is collected or used. Every build reads the record.
#include <string>

#include "content/collection_holder.h"
#include "content/take.h"
#include "content/zoom_board.h"
#include "puzzles/collection_table.h"
#include "puzzles/puzzle_clips.h"
#include "shell/context.h"
#include "shell/controls.h"

namespace er {

namespace {

class CollectionView : public Behaviour, public CollectionHolder {
 public:
  CollectionView(Clip& view, const CollectionRow& row, Parts p) : view_(view), row_(row), p_(p) {
    view.setScript(1, [this] { setUp(); });
    if (row_.pages) view.setScript(2, [this] { subView(); });
  }
  void* asKind(const void* tag) override {
    return tag == &kKindTag<CollectionHolder> ? static_cast<CollectionHolder*>(this) : Behaviour::asKind(tag);
  }

  // The retire test; the clips inside that give items call it after their take.
  void splFun() override {
    const MyVar& my = ctx().my();
    for (const RecordFlag& f : row_.retireWhen)
      if (!isDone(my.*f.list, f.entry)) return;
    if (ZoomBoard* board = boardAbove(view_, 2)) board->arrSpliceFun(row_.view);
  }

 private:
  Context& ctx() const { return p_.ctx; }

  void setUp() {
    view_.stop();
    const MyVar& my = ctx().my();
    for (const StackedPiece& p : row_.pieces)
      wire(p.name, isDone(my.*row_.stack.pieces, p.entry), [this, &p] { takePiece(p); });
    for (const LooseItem& i : row_.items)
      wire(i.name, isDone(my.ObjArr, i.item), [this, &i] { takeItem(i); });
    for (const char* name : row_.parts) {
      Clip& part = view_.get(name);
      makeButton(part);
      part.on("press", std::string(name) + "_fun", [this, name] {
        Clip& m = view_.get(name);
        m.off("press", std::string(name) + "_fun");
        m.gotoAndPlay(2);
      });
    }
    if (row_.pages) {
      Clip& rc = view_.get("rc");
      makeButton(rc);
      rc.on("click", "rc_fun", [this] {
        showParentBack(false);
        view_.gotoAndStop(2);
        ctx().transitions().viewChanged();
      });
    }
  }

  // Pieces and pickups are pressed, not clicked: a take starts the moment the pointer touches.
  void wire(const char* name, bool taken, std::function<void()> take) {
    Clip& c = view_.get(name);
    c.tabEnabled = false;
    if (taken) {
      c.visible = false;
      return;
    }
    makeButton(c);
    c.on("press", std::string(name) + "_fun", std::move(take));
  }

  // The first piece brings the stack item into the strip, later ones only raise its count; there is no
  // test for room, so a piece is always taken.
  void takePiece(const StackedPiece& p) {
    MyVar& my = ctx().my();
    Clip& c = view_.get(p.name);
    put(my.*row_.stack.pieces, p.entry, 0);
    int32_t& count = my.*row_.stack.count;
    const bool first = count <= 0;
    count += 1;
    if (first)
      er::takeItem(p_.inv, c, row_.stack.item);
    else
      takeCountedPiece(p_.inv, c, row_.stack.item);
    c.off("press", std::string(p.name) + "_fun");
    splFun();
  }

  void takeItem(const LooseItem& i) {
    MyVar& my = ctx().my();
    if (long(my.array.size()) > my.INVCount) {
      if (row_.testsAfterRefusedTake) splFun();
      return;
    }
    Clip& c = view_.get(i.name);
    put(my.ObjArr, i.item, 0);
    er::takeItem(p_.inv, c, i.item);
    c.off("press", std::string(i.name) + "_fun");
    splFun();
  }

  void showParentBack(bool shown) const {
    if (Clip* parent = view_.parent()) parent->get("Down_btn").visible = shown;
  }

  // The sub-view: its own back button, and a picture that pages forward on each tap up to its last page.
  void subView() {
    view_.stop();
    Clip& back = view_.get("Down_btn");
    makeButton(back);
    back.on("click", "Down_btnFun", [this] {
      showParentBack(true);
      view_.gotoAndStop(1);
      ctx().transitions().viewChanged();
    });
    Clip& mc = view_.get("mc");
    makeButton(mc);
    mc.on("click", "mc_fun", [this] {
      Clip& page = view_.get("mc");
      if (page.currentFrame() < page.totalFrames()) page.gotoAndStop(page.currentFrame() + 1);
    });
  }

  Clip& view_;
  const CollectionRow& row_;
  Parts p_;
};

}  // namespace

void registerCollectionViews(Stage& stage, Parts p) {
  for (const CollectionRow& row : kCollections)
    stage.registerBehaviour(row.cls,
                            [&row, p](Clip& c) { return std::make_unique<CollectionView>(c, row, p); });
}

}  // namespace er
