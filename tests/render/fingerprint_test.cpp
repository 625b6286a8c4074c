/*
 * Checks that stageFingerprint gives a new value after edits that can alter the drawn picture and
 * the same value after edits that cannot. Each table row holds one edit; the loop takes the
 * fingerprint of a newly started stage, applies the edit and takes it again. The values are
 * compared only with each other, so no row depends on a fixed number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/render.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::TraceStage;

// Moving ghost, or the Pad inside clear, leaves the picture as it was; box holds the same Holder
// class in plain view, so moving its inner Pad must count.
const char* const kLibrary = R"({"fps": 10, "symbols": {
  "Board": {"frames": 2, "pictures": [{"rect": [0, 0, 800, 480], "fill": "#101010"}], "children": [
    {"name": "pad", "class": "Pad", "x": 10, "y": 20},
    {"name": "ghost", "class": "Pad", "visible": false},
    {"name": "clear", "class": "Holder", "alpha": 0},
    {"name": "box", "class": "Holder", "x": 100},
    {"name": "label", "class": "Label", "text": "Hi"}]},
  "Pad": {"frames": 3, "pictures": [{"rect": [0, 0, 5, 5], "fill": "#ff0000"}]},
  "Holder": {"children": [{"name": "inner", "class": "Pad"}]},
  "Label": {"pictures": [{"field": [0, 0, 100, 20]}]}
}})";

TEST(StageFingerprintTest, ChangesExactlyWhenThePictureCan) {
  struct Row {
    const char* name;
    std::function<void(TraceStage&)> change;
    bool changes;
  };
  const Row rows[] = {
      {"nothing happens", [](TraceStage&) {}, false},
      {"a clip moves", [](TraceStage& t) { t.at("root.pad").x += 1; }, true},
      {"a clip is scaled", [](TraceStage& t) { t.at("root.pad").scaleY = 1.5; }, true},
      {"a clip fades", [](TraceStage& t) { t.at("root.pad").alpha = 0.9; }, true},
      {"a clip goes to another frame", [](TraceStage& t) { t.at("root.pad").gotoAndStop(2); }, true},
      {"the root goes to another frame", [](TraceStage& t) { t.stage.root().gotoAndStop(2); }, true},
      {"a text field changes", [](TraceStage& t) { t.at("root.label").text = "Ho"; }, true},
      {"a clip is hidden", [](TraceStage& t) { t.at("root.pad").visible = false; }, true},
      {"a hidden clip is shown", [](TraceStage& t) { t.at("root.ghost").visible = true; }, true},
      {"a clip gets a glow", [](TraceStage& t) { t.at("root.pad").glow = Glow{}; }, true},
      {"a glow changes colour",
       [](TraceStage& t) {
         // The loop's own `before` predates the glow, so adding one would already satisfy the row.
         // A second fingerprint, taken with the glow in place, isolates the colour edit.
         t.at("root.box").glow = Glow{};
         uint64_t before = stageFingerprint(t.stage);
         t.at("root.box").glow->color.r = 0;
         EXPECT_NE(stageFingerprint(t.stage), before);
       },
       true},
      {"a grandchild moves", [](TraceStage& t) { t.at("root.box.inner").y += 1; }, true},
      {"a child is removed", [](TraceStage& t) { t.at("root.pad").removeFromParent(); }, true},
      {"depth order changes", [](TraceStage& t) { t.stage.root().setDepth(t.at("root.box"), 0); }, true},
      {"a hidden clip moves", [](TraceStage& t) { t.at("root.ghost").x += 50; }, false},
      {"a clip inside a transparent one moves", [](TraceStage& t) { t.at("root.clear.inner").x += 50; },
       false},
  };
  for (const Row& row : rows) {
    // A new stage for each row keeps one edit from leaking into the next.
    TraceStage s(kLibrary);
    s.start("Board").stop();
    // Stopped before the first fingerprint, so gotoAndStop on pad changes its frame and not
    // whether it plays.
    for (auto& k : s.stage.root().children()) k->stop();
    uint64_t before = stageFingerprint(s.stage);
    row.change(s);
    EXPECT_EQ(stageFingerprint(s.stage) != before, row.changes) << row.name;
  }
}

}  // namespace
}  // namespace er
