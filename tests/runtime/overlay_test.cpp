// The stage's overlay: what a host's own services show above the game.
#include <gtest/gtest.h>

#include "runtime/render.h"
#include "runtime/stage.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::TraceStage;

// Placed at (120, 120), Blink covers (120, 120) to (220, 220), while the pad covers (100, 100) to
// (200, 200). So (150, 150) lies in both and shows which is on top, and (110, 110) lies in the pad
// alone.
const char* const kLibrary = R"({"fps": 10, "symbols": {
  "Board": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#202020"}], "children": [
    {"name": "pad", "class": "Pad", "x": 100, "y": 100}]},
  "Pad": {"pictures": [{"rect": [0, 0, 100, 100], "fill": "#ff0000"}]},
  "Blink": {"frames": 3, "pictures": [{"rect": [0, 0, 100, 100], "fill": "#00ff00"}]}
}})";

TEST(StageOverlay, LiesAboveTheRootTakesThePointerFirstAndPlays) {
  TraceStage t(kLibrary);
  t.traceScripts({"Blink"});
  Clip& root = t.start("Board");
  Stage& stage = t.stage;
  // Taken before the card exists. No time passes until the second fingerprint, so the difference
  // comes from adding the card.
  uint64_t before = stageFingerprint(stage);
  ClipPtr card = stage.create("Blink", "card");
  card->x = card->y = 120;
  stage.overlay().addChild(card);
  EXPECT_TRUE(card->onStage());
  EXPECT_EQ(t.trace, std::vector<std::string>{"overlay.card@1"})
      << "its frame-1 script runs when it is added";
  EXPECT_NE(stageFingerprint(stage), before) << "drawn over the root";

  EXPECT_EQ(stage.hitTest(150, 150), card.get()) << "above the root's pad";
  EXPECT_EQ(stage.hitTest(110, 110), &root.get("pad"));
  // The game's input gate is the root's: the overlay answers while it is closed.
  root.mouseEnabled = root.mouseChildren = false;
  EXPECT_EQ(stage.hitTest(150, 150), card.get());
  card->visible = false;
  // The pad still lies under this point, but the root's gate is closed, so hiding the card leaves
  // nothing to answer.
  EXPECT_EQ(stage.hitTest(150, 150), nullptr);

  // At 10 frames a second 200 ms is two ticks, which take the card from frame 1 to 3.
  stage.advance(200);
  EXPECT_EQ(card->currentFrame(), 3) << "the ticks play it";
  card->removeFromParent();
  EXPECT_FALSE(card->onStage());
}

}  // namespace
}  // namespace er
