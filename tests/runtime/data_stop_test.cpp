// A stop written in the authoring data behaves as the first statement of that frame's script.
#include <gtest/gtest.h>

#include "runtime/stage.h"

namespace er {
namespace {

constexpr const char* kLibrary = R"({"symbols": {
  "Root": {"frames": 3, "children": [{"name": "lamp", "class": "Lamp", "frames": [1, 3]}]},
  "Lamp": {"frames": 4, "stops": [1, 3]}
}})";

// The stage is built from lib, so lib is declared first and destroyed last.
struct DataStop : ::testing::Test {
  SymbolLibrary lib;
  std::unique_ptr<Stage> stage;
  void SetUp() override {
    ASSERT_FALSE(lib.load(kLibrary));
    stage = std::make_unique<Stage>(lib);
  }
};

TEST_F(DataStop, HoldsANewClipOnItsFrameAndStopsAgainWherePlayReaches) {
  stage->registerBehaviour("Root", [](Clip& c) {
    struct B : Behaviour {};
    // The root stays on frame 1, so only the lamp's own timeline moves.
    c.setScript(1, [&c] { c.stop(); });
    return std::make_unique<B>();
  });
  stage->start("Root");
  Clip& lamp = stage->root().get("lamp");
  stage->advance(500);
  EXPECT_EQ(lamp.currentFrame(), 1);
  lamp.play();
  stage->advance(500);
  EXPECT_EQ(lamp.currentFrame(), 3);
}

// The root's script runs before the lamp's frame-1 script, and its goto drops that script together
// with the stop on frame 1. The lamp therefore plays on from 2, and the stop on frame 3, which is
// entered normally, holds it there.
TEST_F(DataStop, IsDroppedWithThePendingScriptWhenTheHolderMovesTheClipFirst) {
  stage->registerBehaviour("Root", [](Clip& c) {
    struct B : Behaviour {};
    c.setScript(1, [&c] {
      c.stop();
      c.get("lamp").gotoAndPlay(2);
    });
    return std::make_unique<B>();
  });
  stage->start("Root");
  Clip& lamp = stage->root().get("lamp");
  EXPECT_TRUE(lamp.isPlaying());
  stage->advance(34);
  EXPECT_EQ(lamp.currentFrame(), 3);
  EXPECT_FALSE(lamp.isPlaying());
}

}  // namespace
}  // namespace er
