// A tap that no control takes, on a thing drawn as usable: its picture wobbles and comes back exactly,
// and nothing else happens — no state, no gate, no sound, no button mode gained. A tap that a control
// takes, or one on nothing usable, moves nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/clip_path.h"
#include "tests/app/driver_harness.h"
#include "tests/content/saved_world.h"

namespace er {
namespace {

struct TapCase {
  const char* name;
  void (*edit)(MyVarFields&);  // the saved game continued in the hall; null: a new game
  std::string reach;           // driver lines that lead to the screen
  const char* tapped;          // what the finger touches
  const char* moves;           // the clip that answers, or null when nothing may move
  bool vertical = false;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class UnclaimedTap : public ::testing::TestWithParam<TapCase> {};

const std::string kHall = std::string(testing::kInFirstRoom) + "wait 500\n";
const std::string kHallView14 = kHall + "tap board.d14\nwait-until gate == open 3000\nwait 300\n";
const std::string kContinuedView3 = "wait 500\ntap board.d3\nwait-until gate == open 3000\nwait 300\n";
void chestInReach(MyVarFields& w) { w.MArr1.push_back(3); }

Clip& on(Driver& driver, const char* path) {
  ClipLookup found = findClip(driver.app()->session().stage().root(), path);
  EXPECT_NE(found.clip, nullptr) << found.missing;
  return *found.clip;
}

// A point where the finger lands on the clip itself and on nothing it holds that is wired: the look
// around a spot's lock, say. Found on the stage as drawn, so a redrawn picture keeps the test.
std::string tapOnly(Driver& driver, const char* path) {
  Stage& stage = driver.app()->session().stage();
  Clip& clip = on(driver, path);
  Rect r = stage.stageBounds(clip);
  for (double y = r.y + 2; y < r.y + r.h; y += 4)
    for (double x = r.x + 2; x < r.x + r.w; x += 4)
      if (stage.hitTest(x, y) == &clip)
        return "tap-at " + std::to_string(int(x)) + " " + std::to_string(int(y));
  ADD_FAILURE() << path << " is covered everywhere";
  return "";
}

// The game's record; the clocks run on meanwhile and are left out.
nlohmann::json record(Driver& driver) {
  return nlohmann::json::parse(testing::runScript(driver, "dump state\n").out).at("MyVar");
}

TEST_P(UnclaimedTap, WobblesTheThingDrawnAsUsableAndChangesNothingElse) {
  const TapCase& c = GetParam();
  testing::SavedWorld saved;
  std::unique_ptr<Driver> fresh;
  if (c.edit) {
    c.edit(saved.world);
    ASSERT_EQ(saved.continueIn(4).exit, 0);
  } else {
    fresh = std::make_unique<Driver>();
  }
  Driver& driver = c.edit ? saved.driver() : *fresh;
  testing::ScriptRun reached = testing::runScript(driver, c.reach);
  ASSERT_EQ(reached.exit, 0) << reached.err;
  Clip* moves = c.moves ? &on(driver, c.moves) : nullptr;
  const double restX = moves ? moves->x : 0, restY = moves ? moves->y : 0;
  const bool wasButton = on(driver, c.tapped).buttonMode;
  const nlohmann::json before = record(driver);

  const std::string touch = tapOnly(driver, c.tapped);
  testing::ScriptRun tap =
      testing::runScript(driver, "clear-log\n" + touch + "\nexpect gate == open\nwait 40\n");
  ASSERT_EQ(tap.exit, 0) << tap.err;
  if (moves) {
    EXPECT_NE(c.vertical ? moves->y : moves->x, c.vertical ? restY : restX) << "it answered";
    EXPECT_EQ(c.vertical ? moves->x : moves->y, c.vertical ? restX : restY) << "along one axis only";
    // Tapped again on the way: it still comes back to where it rested.
    ASSERT_EQ(testing::runScript(driver, touch + "\n").exit, 0);
  }
  ASSERT_EQ(testing::runScript(driver, "wait 400\nexpect sound.count == 0\nexpect gate == open\n").exit, 0);
  if (moves) {
    EXPECT_EQ(moves->x, restX);
    EXPECT_EQ(moves->y, restY);
  }
  EXPECT_EQ(on(driver, c.tapped).buttonMode, wasButton);
  EXPECT_EQ(record(driver), before);
}

INSTANTIATE_TEST_SUITE_P(
    Things, UnclaimedTap,
    ::testing::Values(TapCase{"AClosedLookNotYetInItsBoardsList", nullptr, kHall, "board.m3", "board.m3",
                              true},
                      TapCase{"AShutDrawerBesideItsLock", nullptr, kHallView14, "board.m14.Symbol54_237.body",
                              "board.m14.Symbol54_237", true},
                      TapCase{"ALockedLidBesideItsKeyhole", chestInReach, kContinuedView3,
                              "board.m3.Symbol60_201.body", "board.m3.Symbol60_201"},
                      TapCase{"TheHallsFloorAndWallsMoveNothing", nullptr, kHall, "scene", nullptr}));

// A view that opens takes the tap: its closed look does not wobble on the way.
TEST(ClaimedTap, OpensWithoutAWobble) {
  Driver driver;
  ASSERT_EQ(testing::runScript(driver, kHall).exit, 0);
  Clip& view = on(driver, "board.m4");
  const double restY = view.y;
  ASSERT_EQ(testing::runScript(driver, "tap board.d4\nwait 40\nexpect board.m4.frame == 2\n").exit, 0);
  EXPECT_EQ(view.y, restY);
}

}  // namespace
}  // namespace er
