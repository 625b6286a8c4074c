// The dial locks: each tap turns a dial one symbol on with a click; the lock opens on the tap that
// completes the combination, once its clue has been seen.
#include <string>

#include "puzzles/dial_table.h"
#include "puzzles/puzzle_view.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

namespace {

const DialRow& rowOf(const PuzzleView& view) {
  for (const DialRow& r : kDials)
    if (std::string(r.cls) == view.row().cls) return r;
  return kDials[0];
}

class DialLock : public PuzzleFace {
 public:
  DialLock(PuzzleView& view) : PuzzleFace(view), row_(rowOf(view)) {}

  void start() override {
    crctArr = row_.crctArr;
    const MyVar& my = ctx().my();
    // Only the opener reaches the face, and it is not wired on a solved view; should a solved face be
    // entered all the same, it shows the solved frame rather than rest on an animation frame.
    if (at(my.PuzzleArr, view().row().puzzle) == Value("Done")) {
      clip().gotoAndStop(view().row().solvedFrame);
      return;
    }
    if (row_.hasHint) clip().get("hint").visible = isDone(my.openArr, row_.clueEntry);
    for (int k = 1; k < dials(); ++k) {
      Clip& d = piece("d", k);
      makeButton(d);
      d.on("click", "d_fun", [this, k] { turn(k); });
    }
  }

 private:
  int dials() const { return int(crctArr.size()); }

  void turn(int k) {
    auto self = shared_from_this();
    Clip& d = piece("d", k);
    Dclip = &d;
    ctx().playSound("click");
    // A dial on its last symbol stays there.
    if (d.currentFrame() < d.totalFrames()) d.gotoAndStop(d.currentFrame() + 1);
    ctx().narration().say(nameOf(d));
    int matching = 0;
    for (int j = 1; j < dials(); ++j)
      if (piece("d", j).currentFrame() == crctArr[size_t(j)]) ++matching;
    if (matching < dials() - 1 || !isDone(ctx().my().openArr, row_.clueEntry)) return;
    for (int j = 1; j < dials(); ++j) {
      Clip& dial = piece("d", j);
      dial.buttonMode = false;
      dial.off("click", "d_fun");
    }
    view().succeed();
  }

  const DialRow& row_;
  std::vector<int> crctArr;
  Clip* Dclip = nullptr;
};

}  // namespace

std::shared_ptr<PuzzleFace> makeDialLock(PuzzleView& view) { return std::make_shared<DialLock>(view); }

}  // namespace er
