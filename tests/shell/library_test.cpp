// The authoring data holds every clip class the game's code attaches behaviour to.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/session.h"
#include "content/tap_answer_table.h"
#include "runtime/backends/memory/memory_platform.h"

namespace er {
namespace {

// Attaching a session gives a stage that lists the classes with code behind them, and each name is
// then looked up in the authoring data. EXPECT rather than ASSERT lets one run report all the
// missing names.
TEST(GameLibrary, HoldsEveryClassWithBehaviour) {
  MemoryPlatform doubles;
  Session session(doubles.platform(), gameLibrary());
  for (const std::string& cls : session.stage().behaviourClasses())
    EXPECT_NE(gameLibrary().find(cls), nullptr) << cls << " has code but no symbol";
}

// The things that answer an unclaimed tap are named by class only: a renamed picture must not leave a
// row that nothing matches.
TEST(GameLibrary, HoldsEveryClassThatAnswersATap) {
  for (const TapAnswerRow& row : kTapAnswers)
    EXPECT_NE(gameLibrary().find(row.cls), nullptr) << row.cls << " (" << row.what << ") has no symbol";
}

TEST(GameLibrary, RootHasTheFifteenScreens) {
  // A null result must end the test here, because the lines below dereference root.
  const Symbol* root = gameLibrary().find("Ads");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->frames, 15);
  // Fourteen labels cover frames 2 to 15; frame 1 has no row. The f labels sit four frames past
  // their number, so f10 is on frame 14.
  const std::pair<const char*, int> labels[] = {{"playpage", 2}, {"instrcutionpage", 3},
                                                {"main", 4},     {"f1", 5},
                                                {"f2", 6},       {"f3", 7},
                                                {"f4", 8},       {"f5", 9},
                                                {"f6", 10},      {"f7", 11},
                                                {"f8", 12},      {"f9", 13},
                                                {"f10", 14},     {"finalpages", 15}};
  for (auto [label, frame] : labels) EXPECT_EQ(root->frameOf(label), frame) << label;
}

TEST(GameLibrary, StartsWithoutContentErrors) {
  MemoryPlatform doubles;
  Session session(doubles.platform(), gameLibrary());
  session.advance(20000);
  EXPECT_EQ(session.stage().root().currentLabel(), "playpage");
  // The message after << is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(session.stage().errors().empty()) << session.stage().errors().front();
}

}  // namespace
}  // namespace er

namespace er {
namespace {

// A clip of several frames with neither code nor a stop would cycle through its looks for ever.
TEST(GameLibrary, EveryMultiFrameClassIsStoppedOrScripted) {
  MemoryPlatform doubles;
  Session session(doubles.platform(), gameLibrary());
  auto scripted = session.stage().behaviourClasses();
  for (auto& [name, sym] : gameLibrary().all()) {
    // A single frame cannot cycle, and a clip with a stop needs no code to hold it, so neither is
    // looked up.
    if (sym.frames == 1 || !sym.stops.empty()) continue;
    bool hasCode = std::find(scripted.begin(), scripted.end(), name) != scripted.end();
    EXPECT_TRUE(hasCode) << name << " has " << sym.frames << " frames, no code and no stop";
  }
}

}  // namespace
}  // namespace er
