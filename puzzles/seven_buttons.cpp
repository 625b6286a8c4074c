// The seven buttons of Symbol65_161: press them in the hidden order; a wrong press pops every pressed
// button out again. The buttons' own animations close the gate; the face reopens it on its timers.
#include <string>

#include "content/zoom_board.h"
#include "puzzles/puzzle_view.h"
#include "puzzles/sequence_table.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

namespace {

constexpr int kButtons = int(kSevenButtonOrder.size());
constexpr int64_t kAfterRightMs = 1000, kAfterWrongMs = 1100;
constexpr int kOwnView = 10;  // the zoom view that holds the buttons, removed from the board at success

class SevenButtons : public PuzzleFace {
 public:
  using PuzzleFace::PuzzleFace;

  void start() override {
    arr1 = {""};
    for (int k : kSevenButtonOrder) arr1.push_back(k);
    count = CorrectCount = 0;
    for (int k = 1; k <= kButtons; ++k) wire(k);
  }

 private:
  void wire(int k) {
    Clip& d = piece("d", k);
    makeButton(d);
    d.on("click", "d_fun", [this, k] { tap(k); });
  }

  void tap(int k) {
    count += 1;
    Clip& d = piece("d", k);
    mclip = &d;
    if (at(arr1, count) == Value(k)) {
      CorrectCount += 1;
      if (d.currentFrame() == 1) d.gotoAndPlay("a2");
      d.off("click", "d_fun");
      after(kAfterRightMs, [this] {
        ctx().EnabledFunc();
        if (at(ctx().my().PuzzleArr, view().row().puzzle) == Value("Done")) {
          ctx().DisabledFunc();
          view().playSuccess();
        }
      });
    } else {
      count = CorrectCount = 0;
      for (int j = 1; j <= kButtons; ++j) {
        Clip& b = piece("d", j);
        if (b.currentLabel() != "a2") continue;
        b.gotoAndPlay("a3");
        wire(j);
      }
      after(kAfterWrongMs, [this] { ctx().EnabledFunc(); });
    }
    ctx().narration().say(pressedLine(k));
    if (CorrectCount == kButtons) {
      if (ZoomBoard* board = boardAbove(clip(), 2)) board->arrSpliceFun(kOwnView);
      view().markSolved();
    }
  }

  // What the box shows after the press of button k: the buttons that stay down, or all of them up.
  std::string pressedLine(int k) {
    std::string line = plainNameOf(piece("d", k));
    if (CorrectCount == 0) return line + " pops up again, and every button with it";
    return line + " stays down; " + std::to_string(CorrectCount) + " of " + std::to_string(kButtons) +
           " down";
  }

  List arr1;
  int count = 0;
  int CorrectCount = 0;
  Clip* mclip = nullptr;
};

}  // namespace

std::shared_ptr<PuzzleFace> makeSevenButtons(PuzzleView& view) {
  return std::make_shared<SevenButtons>(view);
}

}  // namespace er
