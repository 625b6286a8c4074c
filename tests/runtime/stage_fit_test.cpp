// The stage on surfaces of every shape: one scale, centred, a frame of whole pixels on one axis only,
// and pointer positions mapped back exactly, with the frame on no part of the stage.
#include "runtime/stage_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace er {
namespace {

struct FitCase {
  const char* what;
  double surfaceW, surfaceH;
  double scale, x, y;
  int margins;
};

const std::vector<FitCase> kFits = {
    {"the stage's own size", 800, 480, 1, 0, 0, 0},
    {"twice the stage", 1600, 960, 2, 0, 0, 0},
    {"a window taller than wide", 500, 600, 0.625, 0, 150, 2},
    {"a wide, low window", 1000, 400, 0.8333333333333334, 166, 0, 2},
    {"a phone held sideways, device pixels", 2532, 1170, 2.4375, 291, 0, 2},
    {"a phone held upright", 1170, 2532, 1.4625, 0, 915, 2},
    {"an odd frame splits with the whole pixel after the stage", 801, 480, 1, 0, 0, 1},
    {"smaller than the stage", 400, 300, 0.5, 0, 30, 2},
    {"a scale that rounds the stage a hair past the surface", 900, 500, 500.0 / 480, 33, 0, 2},
};

TEST(StageFitTest, ScalesUniformlyCentresAndFramesTheRest) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(c.what);
    StageFit f = fitStage(800, 480, c.surfaceW, c.surfaceH);
    EXPECT_DOUBLE_EQ(f.scale, c.scale);
    EXPECT_DOUBLE_EQ(f.x, c.x);
    EXPECT_DOUBLE_EQ(f.y, c.y);
    Rect shown = f.shown();
    // The aspect is kept and the stage touches both edges of the axis that limits it.
    EXPECT_NEAR(shown.w / shown.h, 800.0 / 480.0, 1e-12);
    EXPECT_TRUE(std::abs(shown.w - c.surfaceW) < 1e-9 || std::abs(shown.h - c.surfaceH) < 1e-9);
    // Centred to within a pixel, with the frame covering exactly what the stage does not.
    EXPECT_LE(std::abs((c.surfaceW - shown.w) / 2 - shown.x), 1.0);
    EXPECT_LE(std::abs((c.surfaceH - shown.h) / 2 - shown.y), 1.0);
    double framed = 0;
    for (const Rect& m : f.margins()) framed += m.w * m.h;
    EXPECT_NEAR(framed + shown.w * shown.h, c.surfaceW * c.surfaceH, 1e-6);
    EXPECT_EQ(int(f.margins().size()), c.margins);
  }
}

struct PointCase {
  double px, py;  // on the 500 x 600 window: stage at (0, 150), scale 0.625
  bool onStage;
  double sx, sy;
};

TEST(StageFitTest, PointsGoBackThroughTheSameTransformAndTheFrameIsNoStage) {
  StageFit f = fitStage(800, 480, 500, 600);
  const std::vector<PointCase> cases = {
      {0, 150, true, 0, 0},          // the stage's top-left corner
      {250, 337.5, true, 400, 300},  // the play button's centre
      {499.9, 449.9, true, 799.84, 479.84},
      {250, 149, false, 400, -1.6},  // just above: the frame
      {250, 450, false, 400, 480},   // the first row below the stage
      {250, 20, false, 400, -208},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
    auto [sx, sy] = f.toStage(c.px, c.py);
    EXPECT_NEAR(sx, c.sx, 1e-9);
    EXPECT_NEAR(sy, c.sy, 1e-9);
    EXPECT_EQ(f.onStage(c.px, c.py), c.onStage);
    // A pointer on the frame goes where nothing is; on the stage, exactly where it points.
    auto [ptrX, ptrY] = pointerOnStage(f, c.px, c.py);
    EXPECT_EQ(ptrX, c.onStage ? sx : kOffStage);
    EXPECT_EQ(ptrY, c.onStage ? sy : kOffStage);
    auto [bx, by] = f.toSurface(sx, sy);
    EXPECT_NEAR(bx, c.px, 1e-9);
    EXPECT_NEAR(by, c.py, 1e-9);
  }
}

TEST(StageFitTest, ADamagedAreaCoversItsPixelsAndNeverTheFrame) {
  StageFit f = fitStage(800, 480, 1000, 400);  // stage from x 166 to 832.67, scale 5/6
  struct AreaCase {
    Rect area, pixels;
  };
  const std::vector<AreaCase> cases = {
      {{0, 0, 800, 480}, {166, 0, 667, 400}},    // the whole stage: the last column is partly stage
      {{13, 7, 24, 12}, {176, 5, 21, 11}},       // floor of the start, ceiling of the end
      {{-50, -50, 100, 100}, {166, 0, 42, 42}},  // what lies off the stage stays off the surface
      {{790, 470, 40, 40}, {824, 391, 9, 9}},
      {{900, 0, 10, 10}, {916, 0, 0, 9}},  // wholly beyond the stage: nothing
  };
  for (const AreaCase& c : cases) {
    Rect p = f.surfacePixels(c.area);
    EXPECT_DOUBLE_EQ(p.x, c.pixels.x);
    EXPECT_DOUBLE_EQ(p.y, c.pixels.y);
    EXPECT_DOUBLE_EQ(p.w, c.pixels.w);
    EXPECT_DOUBLE_EQ(p.h, c.pixels.h);
  }
}

}  // namespace
}  // namespace er
