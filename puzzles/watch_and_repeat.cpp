// Watch and repeat, Symbol71_285: the face lights its eight pieces one after another, then the player
// taps them in the same order; each right tap slides its piece away, a wrong tap rebuilds the face and
// shows the order again.
#include <array>
#include <string>

#include "puzzles/puzzle_view.h"
#include "puzzles/sequence_table.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

namespace {

constexpr int kPieces = int(kWatchOrder.size());
constexpr int64_t kLeadInMs = 200, kStepMs = 600;
constexpr double kSlideSeconds = 2.0;
// Where a piece slides to, in the face's own coordinates: pieces 1, 3, 5 and 8 to the right, the
// others down; the other coordinate stays.
constexpr double kAwayX = 490, kAwayY = 265;
constexpr std::array<bool, 9> kSlidesRight{false, true, false, true, false, true, false, false, true};

class WatchAndRepeat : public PuzzleFace {
 public:
  using PuzzleFace::PuzzleFace;

  void start() override {
    glow = Glow{.color = {1, 1, 0, 0.8}, .blur = 7, .strength = 3};
    str.clear();
    str1.clear();
    for (int k : kWatchOrder) str1 += "m" + std::to_string(k);
    count = 0;
    for (int k = 1; k <= kPieces; ++k) {
      Clip& m = piece("m", k);
      m.gotoAndStop(1);
      makeButton(m);
      m.on("click", "m_fun", [this, k] { tap(k); });
    }
    ctx().DisabledFunc();
    after(kLeadInMs, [this] { demonstrate(); });
  }

 private:
  // One piece lit at a time, each for 600 ms; the gate opens when the last one goes dark.
  void demonstrate() {
    for (int i = 0; i <= kPieces; ++i) {
      after(kStepMs * i, [this, i] {
        if (i > 0) piece("m", kWatchOrder[size_t(i - 1)]).glow.reset();
        if (i < kPieces) {
          Clip& lit = piece("m", kWatchOrder[size_t(i)]);
          lit.glow = glow;
          ctx().narration().sayAfter(plainNameOf(lit) + " lights");
          return;
        }
        ctx().EnabledFunc();
        clip().get("gtn").visible = false;
      });
    }
  }

  void tap(int k) {
    auto self = shared_from_this();  // a wrong tap rebuilds the face, which replaces this one
    str += "m" + std::to_string(k);
    count += 1;
    Clip& m = piece("m", k);
    clip_ = m.shared_from_this();
    if (count > kPieces || kWatchOrder[size_t(count - 1)] != k) {
      ctx().narration().say(plainNameOf(m) + ": not that one; watch again");
      clip().gotoAndStop("reset");
      return;
    }
    ctx().DisabledFunc();
    ctx().narration().say(plainNameOf(m) + " slides away");
    m.glow = glow;
    m.buttonMode = false;
    m.off("click", "m_fun");
    TweenTo to;
    if (kSlidesRight[size_t(k)])
      to.x = kAwayX;
    else
      to.y = kAwayY;
    clip().stage().tween(m, kSlideSeconds, to, held([this] {
                           if (clip_) clip_->glow.reset();
                           ctx().EnabledFunc();
                         }));
    if (str == str1) {
      view().markSolved();
      ctx().DisabledFunc();
      // The last slide opens the gate at 2 s; the success then starts with the gate open.
      after(view().row().successDelay, [this] {
        ctx().EnabledFunc();
        view().playSuccess();
      });
    }
  }

  Glow glow;
  std::string str, str1;
  ClipPtr clip_;  // the piece last tapped
  int count = 0;
};

}  // namespace

std::shared_ptr<PuzzleFace> makeWatchAndRepeat(PuzzleView& view) {
  return std::make_shared<WatchAndRepeat>(view);
}

}  // namespace er
