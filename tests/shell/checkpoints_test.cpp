// Checkpoints: the full save written during play. A kill at any point of a game continues exactly where
// the last checkpoint stood, and a change of the record reaches the disk within about a second of play,
// an animation that holds the gate closed included.
#include "shell/checkpoints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/explore/playthrough.h"
#include "runtime/backends/file/value_json.h"
#include "tests/app/driver_harness.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using testing::kOnPlayPage;
using testing::runScript;

// A stretch of a new game: a take, a use with its animation, the take of what it released, a view
// closed, and two scene changes.
const std::vector<std::string> kPlay = {
    "wait-until root.label == \"playpage\" 20000",
    "tap play_btn",
    "tap next_btn",
    "tap board.d14",
    "tap board.m14.box.Symbol262_241.pt2",
    "wait 700",
    "tap board.m14.Down_btn",
    "tap board.d17",
    "select 9",
    "tap board.m17.s_338.mc1",
    "wait 400",
    "wait-until board.m17.s_338.frame == 24 2000",
    "tap board.m17.s_338.pt2",
    "wait 1200",
    "tap board.m17.Down_btn",
    "tap Left_btn",
    "wait 1500",
    "tap Right_btn",
    "wait 300",
};

std::optional<std::string> fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string lines(const std::vector<std::string>& script, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && i < script.size(); ++i) out += script[i] + "\n";
  return out;
}

// After a kill at any step boundary, the file is the last checkpoint (or absent before the first one);
// the next launch offers continue exactly when it names a scene, and the continued game, saved again at
// once, writes the very same document: nothing of it was lost or changed by the trip.
TEST(Checkpoints, AKillBetweenAnyTwoStepsContinuesExactlyTheLastCheckpoint) {
  for (size_t k = 1; k <= kPlay.size(); ++k) {
    SCOPED_TRACE("killed after line " + std::to_string(k) + ": " + kPlay[k - 1]);
    testing::TempFolder folder;
    const fs::path file = folder.path() / "morvath31kel.json";
    Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
    testing::ScriptRun played = runScript(driver, lines(kPlay, k) + "kill\n");
    ASSERT_EQ(played.exit, 0) << played.err;

    std::optional<std::string> checkpoint = fileText(file);
    EXPECT_FALSE(fs::exists(folder.path() / "morvath31kel.json.tmp"));
    std::optional<StoreEntries> saved;
    if (checkpoint) saved = parseDocument(*checkpoint, nullptr);
    ASSERT_TRUE(!checkpoint || saved) << "not a whole document: " << *checkpoint;
    const bool namesScene = saved && saved->find("lastFrame") && saved->find("lastFrame")->number() >= 4;
    // Taps move no time; the first frames of the game pass in line 6, and its checkpoint with them.
    if (k >= 6) {
      EXPECT_TRUE(namesScene);
    }

    std::string after = std::string("relaunch\n") + kOnPlayPage;
    after +=
        namesScene ? "expect loadbtn.frame == 2\ntap loadbtn\nbackground\n" : "expect loadbtn.frame == 1\n";
    testing::ScriptRun continued = runScript(driver, after);
    ASSERT_EQ(continued.exit, 0) << continued.err;
    if (namesScene) {
      EXPECT_EQ(fileText(file), checkpoint);
    }
  }
}

// Played on step by step: once the gate is open and a second has passed, the store on the disk holds
// every field of the record as the game holds it.
TEST(Checkpoints, TheRecordReachesTheDiskWithinASecondOfPlay) {
  testing::TempFolder folder;
  Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
  for (size_t k = 0; k < kPlay.size(); ++k) {
    SCOPED_TRACE("after line " + std::to_string(k + 1) + ": " + kPlay[k]);
    ASSERT_EQ(runScript(driver, kPlay[k] + "\nwait-until gate == open 5000\nwait 1050\n").exit, 0);
    if (k < 2) continue;  // no game yet: the store is empty
    std::optional<std::string> text = fileText(folder.path() / "morvath31kel.json");
    ASSERT_TRUE(text);
    std::optional<StoreEntries> onDisk = parseDocument(*text, nullptr);
    ASSERT_TRUE(onDisk);
    MyVar& my = driver.app()->session().myVar();
    for (std::string_view name : MyVar::names()) {
      const Value* stored = onDisk->find(std::string(name));
      if (!stored || name == "gamedeactive" || name == "ZoomClip") continue;
      EXPECT_EQ(*stored, *my.get(name)) << name;
    }
    EXPECT_EQ(*onDisk->find("gamedeactive"), Value(true));
  }
}

// Two takes within a second are one write; a use is written while its animation still holds the gate,
// with the flag it set and its item spent.
TEST(Checkpoints, WritesAreCoalescedAndAUseIsWrittenWhileItsAnimationRuns) {
  testing::TempFolder folder;
  Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
  auto onDiskAfter = [&](const std::string& script) {
    testing::ScriptRun r = runScript(driver, script);
    EXPECT_EQ(r.exit, 0) << r.err;
    std::optional<std::string> text = fileText(folder.path() / "morvath31kel.json");
    return text ? Json::parse(*text, nullptr, false) : Json();
  };
  onDiskAfter(std::string(testing::kInFirstRoom) + "wait 2000\n");

  Json viewOpened = onDiskAfter("tap board.d14\nwait 100\n");
  EXPECT_EQ(viewOpened["TopCount"], 14) << "a change after a quiet second is written at once";
  Json taken = onDiskAfter("tap board.m14.box.Symbol262_241.pt2\nwait 100\n");
  EXPECT_EQ(taken["ObjArr"][9], 1) << "a second change within the second waits";
  taken = onDiskAfter("wait 1000\n");
  EXPECT_EQ(taken["ObjArr"][9], 0);
  EXPECT_EQ(taken["array"], Json::array({9}));

  Json midAnimation = onDiskAfter(
      "tap board.m14.Down_btn\ntap board.d17\nselect 9\nwait 2100\n"
      "tap board.m17.s_338.mc1\nwait 100\nexpect gate == closed\n");
  EXPECT_EQ(midAnimation["HitArr"][9], 0) << "the use is decided once its flag is set";
  EXPECT_EQ(midAnimation["array"], Json::array());
  Json used = onDiskAfter("wait-until gate == open 2000\nwait 1050\n");
  EXPECT_EQ(used["HitArr"][9], 0);
  EXPECT_EQ(used["array"], Json::array());
}

// The record is compared only at frame ends after game code ran. Whole explorer games (taps, selects,
// backgrounds, kills and continues, tweens, timers, outside events) write every checkpoint at the same
// moment as when it is compared at every frame end, and play the same.
TEST(Checkpoints, ComparedOnlyAfterGameCodeRanNoCheckpointIsMissedOrLate) {
  struct Played {
    std::vector<int64_t> writes;
    std::vector<std::string> script;
  };
  auto play = [](uint64_t seed, bool compareEveryFrame) {
    Played p;
    Checkpoints::compareEveryFrame = compareEveryFrame;
    Checkpoints::onWrite = [&p](int64_t at) { p.writes.push_back(at); };
    p.script = explore::playthrough({.seed = seed}).script;
    Checkpoints::onWrite = {};
    Checkpoints::compareEveryFrame = false;
    return p;
  };
  for (uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Played always = play(seed, true), skipping = play(seed, false);
    ASSERT_GT(always.writes.size(), 100u);
    EXPECT_EQ(skipping.writes, always.writes);
    EXPECT_EQ(skipping.script, always.script);
  }
}

}  // namespace
}  // namespace er
