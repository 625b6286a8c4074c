#include "content/zoom_board.h"

#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"
#include "shell/scene_table.h"
#include "state/record_lists.h"

namespace er {

namespace {

const SceneRow* sceneNamed(std::string_view label) {
  for (const SceneRow& s : kScenes)
    if (s.label == label) return &s;
  return nullptr;
}

}  // namespace

ZoomBoard::ZoomBoard(Clip& board, const BoardRow& row, Context& ctx)
    : board_(board),
      row_(row),
      ctx_(ctx),
      ind_(row.views + 1, -1),
      // A board has one frame and keeps its children for good: they are found once, not by name on
      // every set-up.
      buttons_(board.numberedChildren("d", row.views)),
      views_(board.numberedChildren("m", row.views)) {
  board.setScript(1, [this] {
    board_.stop();
    MoveFun1();
    if (row_.hidesFishAtSetup && isDone(ctx_.my().HitArr, 56)) {
      board_.get("fish").visible = false;
      board_.get("nc").visible = false;
    }
  });
}

List& ZoomBoard::list() const { return ctx_.my().*row_.list; }
Clip& ZoomBoard::button(int k) const {
  if (k >= 1 && k < int(buttons_.size()) && buttons_[k]) return *buttons_[k];
  return board_.get("d" + std::to_string(k));
}
Clip& ZoomBoard::view(int k) const {
  if (k >= 1 && k < int(views_.size()) && views_[k]) return *views_[k];
  return board_.get("m" + std::to_string(k));
}

int ZoomBoard::viewNumber(const Clip& view) const {
  for (size_t k = 1; k < views_.size(); ++k)
    if (views_[k] == &view) return int(k);
  return 0;
}

bool ZoomBoard::member(int k) const {
  const List& members = list();
  for (size_t i = 1; i < members.size(); ++i)
    if (members[i].number() == k) return true;
  return false;
}

void ZoomBoard::MoveFun1() {
  for (int k = 1; k <= row_.views; ++k) button(k).gotoAndStop(2);
  // Every view's depth, members or not: funr opens view 9 before it ever was a member, and its close
  // must find a recorded depth.
  // The views lie on the board in their order, so each search goes on from where the last one ended; one
  // out of order is looked for from the start.
  const auto& kids = board_.children();
  size_t at = 0;
  for (int k = 1; k <= row_.views; ++k) {
    const Clip* v = &view(k);
    size_t from = at;
    while (at < kids.size() && kids[at].get() != v) ++at;
    if (at < kids.size()) {
      ind_[k] = int(at);
    } else {
      ind_[k] = board_.depthOf(*v);
      at = from;
    }
  }
  const List members = list();  // a copy: a reopen below must not disturb the walk
  for (size_t i = 1; i < members.size(); ++i) {
    // A member is compared before it is converted: a number no board has must not reach an int.
    const double member = members[i].number();
    if (!(member >= 1 && member <= row_.views)) continue;
    int k = int(member);
    Clip& d = button(k);
    d.gotoAndStop(1);
    makeButton(d);
    d.on("click", "m_fun1", [this, k] { m_fun1(k); });
  }
  TopcountFun();
}

void ZoomBoard::TopcountFun() {
  MyVar& my = ctx_.my();
  const List members = list();
  for (size_t i = 1; i < members.size(); ++i)
    // The same bounds as the buttons: a remembered view this board does not have opens nothing, rather
    // than hiding the arrows over no view.
    if (my.TopCount >= 1 && my.TopCount <= row_.views && Value(my.TopCount) == members[i]) open(my.TopCount);
}

void ZoomBoard::m_fun1(int k) {
  MyVar& my = ctx_.my();
  if (my.HitClip) return;
  my.TopCount = k;
  open(k);
  ctx_.transitions().viewChanged();
  ctx_.narration().say(nameWithClues(view(k)));
}

void ZoomBoard::open(int k) {
  Context& a = ctx_;
  dclip_ = &button(k);
  dclip_->gotoAndStop(2);
  mclip_ = &view(k);
  a.my().HitClip = true;
  a.child("Right_btn").visible = false;
  a.child("Left_btn").visible = false;
  if (Clip* parent = board_.parent()) parent->get("Down_btn").visible = true;
  setFun();
}

void ZoomBoard::setFun() {
  if (!mclip_) return;
  board_.setDepth(*mclip_, int(board_.children().size()) - 1);
  mclip_->gotoAndStop(2);
}

void ZoomBoard::close(bool resetViews) {
  Context& a = ctx_;
  MyVar& my = a.my();
  my.TopCount = 0;
  my.down_num = 0;
  const SceneRow* scene = sceneNamed(row_.scene);
  a.child("Right_btn").visible = !scene || rightArrowShown(scene->rightShown, my);
  a.child("Left_btn").visible = true;
  if (Clip* parent = board_.parent()) parent->get("Down_btn").visible = false;
  if (resetViews)
    for (int k = 1; k <= row_.views; ++k) view(k).gotoAndStop(1);
  if (mclip_) {
    int k = std::stoi(mclip_->name().substr(1));
    board_.setDepth(*mclip_, ind(k));
  }
  my.HitClip = false;
  MoveFun1();
}

void ZoomBoard::endFun() {
  close(true);
  ctx_.transitions().viewChanged();
}
void ZoomBoard::endFun1() { close(false); }

void ZoomBoard::arrSpliceFun(int k) {
  List& l = list();
  MyVar& my = ctx_.my();
  for (size_t i = 1; i < l.size(); ++i) {
    if (l[i] != Value(k)) continue;
    if (k >= 1 && k <= row_.views) {
      Clip& d = button(k);
      d.buttonMode = false;
      d.off("click", "m_fun1");
    }
    l.erase(l.begin() + long(i));
    my.TopCount = 0;
    my.down_num = 0;
    my.HitClip = false;
  }
}

void ZoomBoard::addObjFun(int k) {
  joinView(list(), k);
  MoveFun1();
}

// Does not test HitClip and does not close the view that is open: its caller moves that view on.
void ZoomBoard::funr() {
  if (!row_.hasFunr) return;
  ctx_.my().TopCount = 9;
  open(9);
  ctx_.transitions().viewChanged();
}

void ZoomBoard::stoneFun() {
  if (!row_.hasStones) return;
  Clip& dor = board_.get("dor");
  for (int k = 1; k <= 6; ++k) dor.get("m" + std::to_string(k)).gotoAndStop(1);
  dor.gotoAndStop(2);
}

ZoomBoard* boardAbove(Clip& clip, int levels) {
  Clip* c = &clip;
  for (int i = 0; i < levels && c; ++i) c = c->parent();
  ZoomBoard* board = c ? c->as<ZoomBoard>() : nullptr;
  if (!board)
    clip.stage().error(clip.className() + ": no zoom board " + std::to_string(levels) + " level(s) up");
  return board;
}

void MarrSpliceFun40(int k, List& list) {
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i] == Value(k)) list.erase(list.begin() + long(i));
}

}  // namespace er
