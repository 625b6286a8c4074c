/*
 * Drives tweens by moving the stage's clock by hand and reading the clip's properties between
 * steps. The fixture starts a small Room at 10 frames a second, so values can change every 100 ms,
 * and gives the tests its root and the one child they animate. Completion callbacks write their
 * name and the stage time to the shared trace, which shows both whether and when they ran. The
 * cases cover the easing curve, exact end values, clips removed midway, competing tweens and the
 * order of work within a tick.
 */
#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "runtime/tweens.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::TraceStage;
using Lines = std::vector<std::string>;

const char* const kRoomLibrary = R"({"fps": 10, "symbols": {
  "Room": {"frames": 2, "children": [{"name": "box", "class": "Leaf"}]},
  "Leaf": {}
}})";

class TweenTest : public ::testing::Test {
 protected:
  // The members must stay declared in this order, because root and box are references into the
  // stage that s owns. Stopping the root holds Room on frame 1 while time is advanced.
  TweenTest() : s(kRoomLibrary), root(s.start("Room")), box(root.get("box")) { root.stop(); }
  std::function<void()> marker(const std::string& what) {
    return [this, what] { s.trace.push_back(what + "@" + std::to_string(s.stage.now())); };
  }

  TraceStage s;
  Clip& root;
  Clip& box;
};

TEST_F(TweenTest, EasesOutQuadraticallyAtFrameTicks) {
  struct Row {
    int64_t at;
    double x;
  };
  // x = 100 * u * (2 - u) with u the elapsed part of one second; values change only at ticks (every 100 ms).
  const Row rows[] = {{100, 19}, {200, 36}, {500, 75}, {550, 75}, {900, 99}, {1000, 100}, {1200, 100}};
  s.stage.tween(box, 1.0, {.x = 100});
  for (const Row& r : rows) {
    // The row gives an absolute time and advance takes a duration. From 500 to 550 no tick falls,
    // so x stays at 75.
    s.stage.advance(r.at - s.stage.now());
    EXPECT_DOUBLE_EQ(box.x, r.x) << "at " << r.at;
  }
}

TEST_F(TweenTest, EveryPropertyFollowsTheSameCurve) {
  box.y = 10, box.scaleX = 1, box.scaleY = 1, box.alpha = 1;
  // Halfway, u * (2 - u) is 0.5 * 1.5 = 0.75, and each property has covered that share of its way:
  // y goes from 10 to 10 - 20 * 0.75 = -5.
  s.stage.tween(box, 1.0, {.x = 100, .y = -10, .scaleX = 3, .scaleY = 0, .alpha = 0});
  s.stage.advance(500);
  EXPECT_DOUBLE_EQ(box.x, 75);
  EXPECT_DOUBLE_EQ(box.y, -5);
  EXPECT_DOUBLE_EQ(box.scaleX, 2.5);
  EXPECT_DOUBLE_EQ(box.scaleY, 0.25);
  EXPECT_DOUBLE_EQ(box.alpha, 0.25);
}

TEST_F(TweenTest, CompletionSetsTheExactEndValuesThenCallsBack) {
  box.x = 0.1;
  // The 0.25 s end falls between the ticks at 200 and 300. The callback compares exactly, so the
  // end values must be set before it runs and not left to the rounding of the curve.
  s.stage.tween(box, 0.25, {.x = 0.7, .alpha = 0.3}, [this] {
    EXPECT_EQ(box.x, 0.7);
    EXPECT_EQ(box.alpha, 0.3);
    s.trace.push_back("done@" + std::to_string(s.stage.now()));
  });
  EXPECT_TRUE(s.stage.tweening(box));
  s.stage.advance(1000);
  EXPECT_EQ(s.trace, (Lines{"done@300"})) << "completes at the first tick at or after its end";
  EXPECT_FALSE(s.stage.tweening(box));
}

TEST_F(TweenTest, TweenOnAClipRemovedFromTheTreeStillCompletes) {
  // Weak on purpose: a shared pointer in the callback would itself keep the clip alive and hide
  // whether the tween does. Once the tween ends box refers to a destroyed clip, so the end of the
  // test must not use it.
  std::weak_ptr<Clip> held = box.shared_from_this();
  s.stage.tween(box, 1.0, {.x = 100}, [this, held] {
    ASSERT_FALSE(held.expired());
    EXPECT_EQ(held.lock()->x, 100);
    marker("done")();
  });
  s.stage.advance(500);
  root.removeChild(box);
  EXPECT_FALSE(held.expired()) << "the tween keeps the removed clip alive";
  s.stage.advance(500);
  EXPECT_EQ(s.trace, (Lines{"done@1000"}));
  EXPECT_TRUE(held.expired()) << "and lets it go once finished";
}

TEST_F(TweenTest, NewerTweenTakesOverItsPropertyAndTheOlderStillCallsBack) {
  s.stage.tween(box, 1.0, {.x = 100, .alpha = 0}, marker("first"));
  s.stage.advance(500);
  ASSERT_DOUBLE_EQ(box.x, 75);
  s.stage.tween(box, 1.0, {.x = -50}, marker("second"));
  s.stage.advance(500);
  EXPECT_EQ(box.alpha, 0) << "the older tween keeps the property it still owns";
  // The second tween starts from 75 at 500 ms and is halfway: 75 - 125 * 0.75 = -18.75. Had the
  // older one still set x, it would be at 100.
  EXPECT_DOUBLE_EQ(box.x, 75 + (-50 - 75) * 0.75) << "the older tween no longer sets x";
  s.stage.advance(500);
  EXPECT_EQ(box.x, -50);
  EXPECT_EQ(s.trace, (Lines{"first@1000", "second@1500"}));
}

TEST_F(TweenTest, TweensStepBeforeClipsAdvanceInTheSameTick) {
  double seen = -1;
  // The script sees x as it stands when the root enters frame 2. One tick is half of the 0.2 s
  // tween, so 75 means that the tween had already stepped.
  root.setScript(2, [&] { seen = box.x; });
  root.play();
  s.stage.tween(box, 0.2, {.x = 100});
  s.stage.advance(100);
  ASSERT_EQ(root.currentFrame(), 2);
  EXPECT_DOUBLE_EQ(seen, 75);
}

}  // namespace
}  // namespace er
