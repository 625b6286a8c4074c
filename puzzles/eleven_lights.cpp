// The eleven lights, Symbol435_946, on the board of its scene: five taps in order once the clue has
// been seen; any other tap resets the puzzle. Solving takes item 25 and adds the board's view 1.
#include <string>

#include "content/zoom_board.h"
#include "inventory/inventory.h"
#include "puzzles/puzzle_clips.h"
#include "puzzles/sequence_table.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

namespace {

constexpr int kPuzzle = 3;     // PuzzleArr entry
constexpr int kClueItem = 25;  // its picture is the clue; solving takes it
constexpr int kAddedView = 1;  // the view the solution adds to the board
constexpr int64_t kResetMs = 200;

class ElevenLights : public Behaviour {
 public:
  ElevenLights(Clip& clip, Parts p) : clip_(clip), p_(p) {
    clip.setScript(1, [this] { setUp(); });
    clip.setScript(2, [this] { clip_.gotoAndStop(1); });
  }

 private:
  Clip& light(int k) const { return clip_.get("m" + std::to_string(k)); }
  Context& ctx() const { return p_.ctx; }
  Inventory& inv() const { return p_.inv; }

  // The clue lies on item 25's own close-up, so a seen clue means item 25 is held; the take below must
  // never miss it, or item 25 would enter the strip later and stay for good.
  bool clueSeen() const {
    const MyVar& my = ctx().my();
    if (!isDone(my.openArr, kLightClueEntry)) return false;
    for (const Value& v : my.array)
      if (v == Value(kClueItem)) return true;
    return false;
  }

  void setUp() {
    clip_.stop();
    arr1 = {""};
    for (int k : kLightOrder) arr1.push_back(k);
    count = correctCount = 0;
    if (at(ctx().my().PuzzleArr, kPuzzle) == Value("Done")) {
      for (int k : kLightOrder) light(k).gotoAndStop("end");
      return;
    }
    for (int k = 1; k <= kLightCount; ++k) {
      Clip& m = light(k);
      makeButton(m);
      m.on("click", "m_fun", [this, k] { tap(k); });
    }
  }

  void tap(int k) {
    count += 1;
    Clip& m = light(k);
    mclip = &m;
    bool seen = clueSeen();
    const bool right = seen && at(arr1, count) == Value(k);
    if (right) {
      correctCount += 1;
      m.gotoAndPlay(2);
    } else {
      count -= 1;
      m.gotoAndPlay(2);
      // The rebuild cuts the flash short before it reopens the gate.
      clip_.stage().setTimeout(kResetMs, [this, keep = clip_.shared_from_this()] {
        ctx().EnabledFunc();
        clip_.gotoAndStop(2);
      });
    }
    ctx().narration().say(litLine(k, right));
    if (correctCount == int(kLightOrder.size()) && seen) solve();
  }

  // What a sighted player sees after the tap: the tapped lantern flashes, and those lit so far stay lit
  // (all of them go dark again after a wrong one).
  std::string litLine(int k, bool right) const {
    std::string line = plainNameOf(light(k)) + " flashes";
    if (!right) return line + "; every lantern goes dark";
    line += "; lit:";
    for (int i = 1; i <= correctCount; ++i)
      line += (i > 1 ? ", " : " ") + std::to_string(int(at(arr1, i).number()));
    return line;
  }

  void solve() {
    Context& a = ctx();
    put(a.my().PuzzleArr, kPuzzle, "Done");
    inv().PanelSpliceFun(kClueItem);
    inv().loopFun();
    for (int k = 1; k <= kLightCount; ++k) {
      light(k).buttonMode = false;
      light(k).off("click", "m_fun");
    }
    if (ZoomBoard* board = boardAbove(clip_, 1)) board->addObjFun(kAddedView);
  }

  Clip& clip_;
  List arr1;
  int count = 0;
  int correctCount = 0;
  Clip* mclip = nullptr;
  Parts p_;
};

}  // namespace

void registerElevenLights(Stage& stage, Parts p) {
  stage.registerBehaviour("Symbol435_946", [p](Clip& c) { return std::make_unique<ElevenLights>(c, p); });
}

}  // namespace er
