/*
 * Runs one table row as a chain of frame scripts, from the closed picture through socket and face
 * to the reward. The constructor ties steps to frames; closed, closeUp and solvedFrame read the
 * state record and jump ahead when their part is done, so a rebuilt view finds its place again.
 * The face reports back through markSolved, playSuccess or succeed. Fades and success delays run
 * with the input gate closed, and a tween's end, a gateOpenAt frame or playSuccess opens it again.
 */
#include "puzzles/puzzle_view.h"

#include <algorithm>
#include <string>

#include "content/take.h"
#include "content/zoom_board.h"
#include "inventory/inventory.h"
#include "inventory/wrong_item.h"
#include "shell/context.h"
#include "shell/controls.h"

namespace er {

namespace {

constexpr double kSocketFadeSeconds = 0.3;

}  // namespace

PuzzleFace::PuzzleFace(PuzzleView& view) : view_(view) {}

Clip& PuzzleFace::clip() const { return view_.clip(); }
Context& PuzzleFace::ctx() const { return view_.ctx(); }
Clip& PuzzleFace::piece(const char* prefix, int k) const { return clip().get(prefix + std::to_string(k)); }

// shared_from_this needs a face that a shared_ptr already owns, so neither this nor after() may be
// called from a face's constructor; start() is the place for it.
std::function<void()> PuzzleFace::held(std::function<void()> fn) {
  return [self = shared_from_this(), keep = clip().shared_from_this(), fn = std::move(fn)] { fn(); };
}

void PuzzleFace::after(int64_t ms, std::function<void()> fn) {
  clip().stage().setTimeout(ms, held(std::move(fn)));
}

PuzzleView::PuzzleView(Clip& view, const PuzzleViewRow& row, Parts p) : view_(view), row_(row), p_(p) {
  onFrame(1, [this] { closed(); });
  onFrame(2, [this] { closeUp(); });
  // A faceFrame of 2 gets no step here: closeUp() itself calls face() when the row has no socket,
  // and a second step would build the face twice.
  if (row_.faceFrame > 2) onFrame(row_.faceFrame, [this] { face(); });
  for (int f : row_.parentBackAt) onFrame(f, [this] { showParentBack(true); });
  for (int f : row_.gateOpenAt) onFrame(f, [this] { ctx().EnabledFunc(); });
  onFrame(row_.solvedFrame, [this] { solvedFrame(); });
  if (row_.resetFrame) onFrame(row_.resetFrame, [this] { view_.gotoAndStop(row_.faceFrame); });
}

// A frame may carry several roles; they run in the order they were added.
void PuzzleView::onFrame(int frame, std::function<void()> step) {
  steps_[frame].push_back(std::move(step));
  // The script looks up steps_[frame] when it runs, so setting it again for a second role drops
  // nothing.
  view_.setScript(frame, [this, frame] {
    for (auto& s : steps_[frame]) s();
  });
}

void PuzzleView::showParentBack(bool shown) const {
  if (Clip* parent = view_.parent()) parent->get("Down_btn").visible = shown;
}

// True for an empty socket too, as the loop finds nothing missing; closed() and closeUp()
// therefore test for emptiness separately.
bool PuzzleView::socketFilled() const {
  const MyVar& my = ctx().my();
  for (const SocketItem& s : row_.socket)
    if (!isDone(my.HitArr, s.item)) return false;
  return true;
}

bool PuzzleView::solvedTest() const {
  if (row_.puzzle) return at(ctx().my().PuzzleArr, row_.puzzle) == Value("Done");
  return socketFilled();
}

void PuzzleView::closed() {
  view_.stop();
  if (solvedTest()) {
    view_.gotoAndStop(row_.solvedFrame);
    return;
  }
  if (row_.placedMark) view_.get(row_.placedMark).visible = !row_.socket.empty() && socketFilled();
  Clip& opener = view_.get(row_.opener);
  makeButton(opener);
  opener.on("click", std::string(row_.opener) + "_fun1", [this] {
    showParentBack(false);
    view_.gotoAndStop(2);
    ctx().transitions().viewChanged();
  });
}

void PuzzleView::wireBack() {
  Clip& back = view_.get("Down_btn");
  makeButton(back);
  back.on("click", "Down_btnFun", [this] {
    showParentBack(true);
    // Frame 1 runs closed() again, so a socket filled during this visit shows in placedMark at
    // once.
    view_.gotoAndStop(1);
    ctx().transitions().viewChanged();
  });
}

void PuzzleView::closeUp() {
  view_.stop();
  wireBack();
  if (row_.socket.empty()) {
    face();
    return;
  }
  if (socketFilled()) {
    if (row_.faceFrame) view_.gotoAndStop(row_.faceFrame);
    return;
  }
  const MyVar& my = ctx().my();
  // A socket for several items may be half filled from an earlier visit: placed pictures show, the
  // others wait at alpha 0 for their fade.
  for (const SocketItem& s : row_.socket) view_.get(s.picture).alpha = isDone(my.HitArr, s.item) ? 1 : 0;
  Clip& socket = view_.get("mc1");
  makeButton(socket);
  socket.on("click", "mc1_fun", [this] { socketClick(); });
}

// One click places at most one item: only one icon can be selected at a time.
void PuzzleView::socketClick() {
  Context& a = ctx();
  MyVar& my = a.my();
  for (const SocketItem& s : row_.socket) {
    if (isDone(my.HitArr, s.item) || !inv().selected(s.item)) continue;
    // Stored before the fade starts, so a view rebuilt in the middle of it already counts the
    // item.
    put(my.HitArr, s.item, 0);
    inv().icon(s.item).gotoAndStop(1);
    inv().coomonremo();
    a.DisabledFunc();
    // With more than one item the handler must stay for the rest: after the first of two, the
    // fade's end finds the socket unfilled and the view waits here.
    if (row_.socket.size() == 1) view_.get("mc1").off("click", "mc1_fun");
    Clip& picture = view_.get(s.picture);
    view_.stage().tween(picture, kSocketFadeSeconds, {.alpha = 1.0}, [this, keep = view_.shared_from_this()] {
      ctx().EnabledFunc();
      if (!socketFilled()) return;
      if (row_.faceFrame)
        view_.gotoAndStop(row_.faceFrame);
      else
        view_.gotoAndPlay(row_.playFrom);  // with the gate open
    });
    return;
  }
  refuseItem(ctx(), inv(), view_.get("mc1"));
}

void PuzzleView::face() {
  view_.stop();
  wireBack();
  if (!row_.face) return;
  // This drops the view's hold on the previous face; one whose handler is still running lives on
  // only through pointers of its own.
  face_ = row_.face(*this);
  face_->start();
}

void PuzzleView::markSolved() {
  MyVar& my = ctx().my();
  if (row_.puzzle) put(my.PuzzleArr, row_.puzzle, "Done");
  // A zero in waitsFor is an unused slot: with {12, 0} the entry leaves the list now only if item
  // 12 has been taken.
  const ListRemoval& removal = row_.alsoRemove;
  const bool itemsLeft = std::any_of(removal.waitsFor.begin(), removal.waitsFor.end(),
                                     [&](int id) { return id && !isDone(my.ObjArr, id); });
  if (removal.list && !itemsLeft) MarrSpliceFun40(removal.k, my.*removal.list);
}

void PuzzleView::playSuccess() {
  // The zoom may have closed before the delay ended (the menu reopens the gate meanwhile): a view off the
  // stage never plays the frame that reopens the gate, and its next build shows the solved frame anyway.
  if (!view_.onStage()) {
    ctx().EnabledFunc();
    return;
  }
  view_.gotoAndPlay(row_.playFrom);
}

// The solution is stored before the delay, so leaving during it loses nothing.
void PuzzleView::succeed() {
  markSolved();
  ctx().DisabledFunc();
  view_.stage().setTimeout(row_.successDelay, [this, keep = view_.shared_from_this()] { playSuccess(); });
}

void PuzzleView::solvedFrame() {
  view_.stop();
  Bcount2 = row_.reward;
  if (!row_.reward) return;
  Clip& pt2 = view_.get("pt2");
  if (isDone(ctx().my().ObjArr, row_.reward)) {
    pt2.visible = false;
    return;
  }
  makeButton(pt2);
  // On press, like every pickup.
  pt2.on("press", "pt2_fun_2", [this] { takeReward(); });
}

void PuzzleView::takeReward() {
  MyVar& my = ctx().my();
  // Leaves before anything is stored, so the handler stays and a later press can still take the
  // reward. With INVCount 8, nine entries stop the take and eight do not.
  if (long(my.array.size()) > my.INVCount) return;
  Clip& pt2 = view_.get("pt2");
  put(my.ObjArr, row_.reward, 0);
  takeItem(inv(), pt2, row_.reward);
  // The reward's own entry is already 0 here, so the group may list the reward itself; whichever
  // member is taken last removes the view.
  bool groupTaken = true;
  for (int id : row_.rewardGroup)
    if (id && !isDone(my.ObjArr, id)) groupTaken = false;
  if (groupTaken && row_.rewardView)
    if (ZoomBoard* board = boardAbove(view_, 2)) board->arrSpliceFun(row_.rewardView);
  pt2.off("press", "pt2_fun_2");
}

}  // namespace er
