// One engine for the swap and path puzzles: select a piece, then one of its neighbours; the two trade
// pictures, and after every trade the puzzle tests whether the pictures stand where they must.
#include <algorithm>
#include <string>

#include "puzzles/puzzle_view.h"
#include "puzzles/swap_table.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

namespace {

constexpr double kSlideSeconds = 0.4;
constexpr int64_t kPauseMs = 300;

// Compares the names as text. A class without a row of its own gets the first row.
const SwapRow& rowOf(const PuzzleView& view) {
  for (const SwapRow& r : kSwaps)
    if (std::string(r.cls) == view.row().cls) return r;
  return kSwaps[0];
}

// The clips keep their places for good; only their frames are exchanged, so piece numbers,
// neighbours and goals stay tied to places. A trade runs from tap() through trade() to endStep(),
// which ends in test().
class SwapFace : public PuzzleFace {
 public:
  SwapFace(PuzzleView& view) : PuzzleFace(view), row_(rowOf(view)) {}

  void start() override {
    temp = secondclip = nullptr;
    correctCount = 0;
    glow = Glow{.color = {1, 1, 0, 1}, .blur = 4, .strength = 3};
    // Entry 0 is a filler without a clip, so loops over the pieces start at 1. temp and secondclip
    // point into this vector, so it must not be resized while a piece is chosen.
    pieces_.assign(row_.frmArr.size(), {});
    for (int k = 1; k < int(row_.frmArr.size()); ++k) {
      Clip& m = piece("m", k);
      m.gotoAndStop(row_.frmArr[size_t(k)]);
      pieces_[size_t(k)] = {.clip = m.shared_from_this(), .num = k, .dx = m.x, .dy = m.y};
      makeButton(m);
      m.on("click", "m_fun", [this, k] { tap(k); });
    }
  }

 private:
  struct Piece {
    ClipPtr clip;
    int num = 0;
    double dx = 0, dy = 0;
    bool select = false;
    int fm = 0;
  };

  Piece& at(int k) { return pieces_[size_t(k)]; }
  int picture(const Piece& p) const { return p.clip->currentFrame(); }
  bool neighbours(const Piece& a, const Piece& b) const {
    // Looked up from the first piece only: with nextArr[3] = {2, 4}, piece 3 can trade with 2 or
    // 4, while starting from 2 needs a 3 in nextArr[2].
    const std::vector<int>& next = row_.nextArr[size_t(a.num)];
    return std::find(next.begin(), next.end(), b.num) != next.end();
  }

  void mark(Piece& p, bool on) {
    p.select = on;
    if (on)
      p.clip->glow = glow;
    else
      p.clip->glow.reset();
  }

  void tap(int k) {
    auto self = shared_from_this();
    Piece& p = at(k);
    if (p.select) {
      for (size_t i = 1; i < pieces_.size(); ++i) mark(pieces_[i], false);
      temp = secondclip = nullptr;
      ctx().narration().say(nameOf(*p.clip) + ", let go");
      return;
    }
    if (!temp) {
      // In a token puzzle the first choice must show frame 1 and the second frame 2; other taps
      // are ignored and leave the choice as it was.
      if (row_.token && picture(p) != 1) return;
      temp = &p;
      mark(p, true);
      ctx().narration().say(nameOf(*p.clip) + ", chosen");
      return;
    }
    if (secondclip || (row_.token && picture(p) != 2) || !neighbours(*temp, p)) return;
    secondclip = &p;
    mark(p, true);
    // Both frames are saved before either changes. With frames 3 and 5, endStep() sets the first
    // clip to 5; reading it afterwards would give the second 5 as well.
    temp->fm = picture(*temp);
    secondclip->fm = picture(*secondclip);
    ctx().DisabledFunc();
    trade();
  }

  void trade() {
    if (row_.trade == Trade::Pause) {
      after(kPauseMs, [this] { endStep(); });
      return;
    }
    Stage& stage = clip().stage();
    Piece& a = *temp;
    Piece& b = *secondclip;
    // Each slide reports its end; the second report ends the trade.
    auto report = held([this] {
      correctCount += 1;
      if (correctCount == 2) endStep();
    });
    stage.tween(*a.clip, kSlideSeconds, {.x = b.dx, .y = b.dy}, report);
    stage.tween(*b.clip, kSlideSeconds, {.x = a.dx, .y = a.dy}, report);
  }

  void endStep() {
    Piece& a = *temp;
    Piece& b = *secondclip;
    // The slid clips jump back to their own places in the same step that exchanges their frames,
    // so the pictures seem to stay where they slid.
    for (Piece* p : {&a, &b}) {
      p->clip->x = p->dx;
      p->clip->y = p->dy;
      mark(*p, false);
    }
    a.clip->gotoAndStop(b.fm);
    b.clip->gotoAndStop(a.fm);
    ctx().narration().say(nameOf(*a.clip) + "; " + nameOf(*b.clip));
    temp = secondclip = nullptr;
    correctCount = 0;
    // The gate opens before the test because succeed() closes it again; the other order would
    // leave it open during the success delay.
    ctx().EnabledFunc();
    test();
  }

  void test() {
    for (auto [k, frame] : row_.goal)
      if (picture(at(k)) != frame) return;
    // The right arrangement does not count until the clue has been seen; as only a trade leads
    // here, it then takes another trade to be accepted.
    if (row_.clueEntry && !isDone(ctx().my().openArr, row_.clueEntry)) return;
    for (size_t i = 1; i < pieces_.size(); ++i) {
      pieces_[i].clip->buttonMode = false;
      pieces_[i].clip->off("click", "m_fun");
    }
    view().succeed();
  }

  const SwapRow& row_;
  std::vector<Piece> pieces_;   // index = piece number
  Piece* temp = nullptr;        // the first selected piece
  Piece* secondclip = nullptr;  // the second
  int correctCount = 0;         // slides of the running trade that have ended
  Glow glow;
};

}  // namespace

std::shared_ptr<PuzzleFace> makeSwapFace(PuzzleView& view) { return std::make_shared<SwapFace>(view); }

}  // namespace er
