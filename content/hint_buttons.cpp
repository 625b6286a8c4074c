// Hint buttons: 34 identical clips, each opening its own message of `panel1` when its `hint` is clicked.
#include "content/hint_button_table.h"
#include "content/hints.h"
#include "shell/names.h"

namespace er {

namespace {

class HintButton : public Behaviour {
 public:
  HintButton(Clip& clip, const HintRow& row, Context& ctx) {
    clip.setScript(1, [&clip, &row, &ctx] {
      clip.stop();
      Clip& hint = clip.get("hint");
      hint.buttonMode = true;
      hint.tabEnabled = false;
      // Only the message changes: no sound, and the gate, clocks and selection stay as they are.
      hint.on("click", "hintFun", [&row, &ctx] { showMessage(ctx, row.message); });
    });
  }
};

}  // namespace

void registerHints(Stage& stage, Context& ctx) {
  registerMessageOverlay(stage, ctx);
  for (const HintRow& row : kHintButtons) {
    stage.registerBehaviour(row.cls,
                            [&row, &ctx](Clip& c) { return std::make_unique<HintButton>(c, row, ctx); });
    // Thirty-four buttons called "Hint" alike would leave a listener guessing which puzzle each one helps.
    nameByRow(row.cls, row.what);
  }
}

}  // namespace er
