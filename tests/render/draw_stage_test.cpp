#include <gtest/gtest.h>

#include "runtime/render.h"
#include "tests/render/recording_canvas.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::RecordingCanvas;
using testing::TraceStage;
using Lines = std::vector<std::string>;

// `low` is a plain child; `ghost`, `clear` and `flat` cannot show (hidden, alpha 0, squashed); `group` is
// scaled and faded and holds two children; `label` has a text field, `blank` the same field left empty.
const char* const kTreeLibrary = R"({"fps": 10, "symbols": {
  "Board": {"frames": 2, "pictures": [
      {"rect": [0, 0, 800, 480], "fill": "#101010"},
      {"ellipse": [0, 0, 10, 10], "fill": "#ffffff", "frames": 2}], "children": [
    {"name": "low", "class": "Pad", "x": 10, "y": 20},
    {"name": "ghost", "class": "Pad", "visible": false},
    {"name": "clear", "class": "Pad", "alpha": 0},
    {"name": "flat", "class": "Pad", "scaleX": 0},
    {"name": "group", "class": "Group", "x": 100, "scale": 2, "alpha": 0.5},
    {"name": "label", "class": "Label", "text": "Hi"},
    {"name": "blank", "class": "Label"}]},
  "Pad": {"pictures": [{"rect": [0, 0, 5, 5], "fill": "#ff0000"}]},
  "Group": {"pictures": [{"round": [0, 0, 40, 40], "r": 4, "fill": "#00ff00"}], "children": [
    {"name": "inner", "class": "Pad", "x": 1, "y": 2},
    {"name": "top", "class": "Mark"}]},
  "Mark": {"pictures": [{"path": "MLLZ", "pts": [0, 0, 4, 0, 0, 4], "fill": "#0000ff"},
                       {"path": "ML", "pts": [0, 0, 4, 4], "stroke": "#ffffff"}]},
  "Label": {"pictures": [{"field": [0, 0, 100, 20], "align": "center"}, {"text": "fixed", "box": [0, 20, 100, 20]}]},
  "Glowing": {"pictures": [{"rect": [10, 10, 20, 20], "fill": "#ff0000"}], "children": [
    {"name": "kid", "class": "Pad", "x": 40, "scale": 2},
    {"name": "away", "class": "Pad", "x": -100, "visible": false}]}
}})";

Lines draw(const Stage& stage) {
  RecordingCanvas canvas;
  drawStage(stage, canvas);
  return canvas.calls;
}

TEST(DrawStageTest, DrawsHolderBeforeChildrenInDepthOrderAndSkipsWhatCannotShow) {
  TraceStage s(kTreeLibrary);
  s.start("Board").stop();
  // Grouped by clip: a holder's pictures, then its children in depth order.
  // clang-format off
  const Lines expected = {
      "clear 0 0 0",
      "save", "rect 0 0 800 480",
      "save", "translate 10 20", "rect 0 0 5 5", "restore",
      "save", "translate 100 0", "scale 2 2", "alpha 0.5", "round 0 0 40 40",
      "save", "translate 1 2", "rect 0 0 5 5", "restore",
      "save", "path MLLZ", "path ML", "restore",
      "restore",
      "save", "text Hi center", "text fixed left", "restore",
      "save", "text fixed left", "restore",
      "restore"};
  // clang-format on
  EXPECT_EQ(draw(s.stage), expected);
}

TEST(DrawStageTest, PicturesFollowTheCurrentFrame) {
  TraceStage s(kTreeLibrary);
  Clip& root = s.start("Board");
  root.gotoAndStop(2);
  Lines calls = draw(s.stage);
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(Lines(calls.begin(), calls.begin() + 4),
            (Lines{"clear 0 0 0", "save", "rect 0 0 800 480", "ellipse 0 0 10 10"}));
}

TEST(DrawStageTest, GlowLiesBeneathTheClipAroundItsVisibleContent) {
  TraceStage s(kTreeLibrary);
  Clip& root = s.start("Glowing");
  root.x = 5;
  root.glow = Glow{.color = {1, 1, 0, 1}, .blur = 6, .strength = 2};
  // Own picture 10..30 x 10..30 and the scaled kid 40..50 x 0..10; the hidden child adds nothing.
  const Lines expected = {"clear 0 0 0",      "save",    "translate 5 0",  "glow 10 0 40 30 6",
                          "rect 10 10 20 20", "save",    "translate 40 0", "scale 2 2",
                          "rect 0 0 5 5",     "restore", "restore"};
  EXPECT_EQ(draw(s.stage), expected);
}

}  // namespace
}  // namespace er
