// The driver's own machinery around the game: where saves go, what quit and kill leave on disk, how
// wait-until steps the clock, what taps report and what dumps print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>

#include "shell/ads.h"
#include "tests/app/driver_harness.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using testing::kInFirstRoom;
using testing::kOnPlayPage;

DriverOptions inFolder(const fs::path& folder) {
  DriverOptions o;
  o.dataFolder = folder;
  return o;
}

struct Ending {
  const char* name;
  const char* command;
  bool written;  // what the store held reaches the disk
};

void PrintTo(const Ending& c, std::ostream* os) { *os << c.command; }

class DriverEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(DriverEnding, DecidesWhatTheNextLaunchFinds) {
  testing::TempFolder folder;
  Driver driver(inFolder(folder.path()));
  ASSERT_TRUE(driver.execute(kOnPlayPage, 1));
  // On the play page the game itself saves nothing on the way out, so only the ending can write this.
  driver.app()->saveStore().write("marker", 7);
  ASSERT_TRUE(driver.execute(GetParam().command, 2));
  EXPECT_EQ(driver.app(), nullptr);
  ASSERT_TRUE(driver.execute("relaunch", 3));
  Value expected = GetParam().written ? Value(7) : Value();
  EXPECT_EQ(driver.app()->saveStore().read("marker"), expected);
}

INSTANTIATE_TEST_SUITE_P(Endings, DriverEnding,
                         ::testing::Values(Ending{"Quit", "quit", true}, Ending{"Kill", "kill", false}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return info.param.name; });

TEST(DriverData, QuitLeavesTheFolderEmptyWhenNothingWasEverStored) {
  testing::TempFolder folder;
  {
    Driver driver(inFolder(folder.path()));
    ASSERT_EQ(testing::runScript(driver, std::string(kOnPlayPage) + "quit\n").exit, 0);
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(DriverData, AGivenFolderKeepsTheSaveAfterTheDriverGoes) {
  testing::TempFolder folder;
  {
    Driver driver(inFolder(folder.path()));
    ASSERT_EQ(testing::runScript(driver, std::string(kInFirstRoom) + "background\n").exit, 0);
  }
  EXPECT_TRUE(fs::exists(folder.path() / "morvath31kel.json"));
  testing::ScriptRun next = testing::runScript("expect store.lastFrame == 4\n", inFolder(folder.path()));
  EXPECT_EQ(next.exit, 0) << next.err;
}

TEST(DriverData, TheFileStoreWithoutAFolderSavesToAFreshTemporaryOneThatIsRemovedAtTheEnd) {
  testing::TempFolder tmp;
  const char* old = std::getenv("TMPDIR");
  std::string saved = old ? old : "";
  ::setenv("TMPDIR", tmp.path().c_str(), 1);
  fs::path used;
  {
    Driver driver(DriverOptions{.fileStore = true});
    used = driver.dataFolder();
    ASSERT_EQ(testing::runScript(driver, std::string(kInFirstRoom) + "background\n").exit, 0);
    EXPECT_EQ(used.parent_path(), tmp.path());
    EXPECT_TRUE(fs::exists(used / "morvath31kel.json"));
  }
  if (old)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_FALSE(fs::exists(used));
  // Two drivers never share a temporary folder.
  Driver a(DriverOptions{.fileStore = true}), b(DriverOptions{.fileStore = true});
  EXPECT_NE(a.dataFolder(), b.dataFolder());
}

// Without a folder the saves stay in memory, which `dump store` reads like the file; a kill's continue
// reads the real file store, written from what the memory's device copy held.
TEST(DriverData, WithoutAFolderSavesStayInMemoryUntilAKillIsContinuedFromFiles) {
  testing::TempFolder tmp;
  const char* old = std::getenv("TMPDIR");
  std::string saved = old ? old : "";
  ::setenv("TMPDIR", tmp.path().c_str(), 1);
  {
    Driver driver;
    EXPECT_TRUE(driver.dataFolder().empty());
    testing::ScriptRun first =
        testing::runScript(driver, std::string(kInFirstRoom) + "background\ndump store\n");
    ASSERT_EQ(first.exit, 0) << first.err;
    EXPECT_NE(first.out.find("\"lastFrame\": 4"), std::string::npos) << first.out;
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    testing::ScriptRun next = testing::runScript(driver, "kill\nrelaunch\nexpect store.lastFrame == 4\n");
    ASSERT_EQ(next.exit, 0) << next.err;
    EXPECT_EQ(driver.dataFolder().parent_path(), tmp.path());
    EXPECT_TRUE(fs::exists(driver.dataFolder() / "morvath31kel.json"));
  }
  if (old)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

// Kept in memory across relaunches (the explorer's kills): every continue still goes through the real
// file store, and the continued app saves into memory again, with no folder left behind between kills.
TEST(DriverData, SavesInMemoryAfterRelaunchStillContinueThroughTheFileStoreAtEveryKill) {
  testing::TempFolder tmp;
  const char* old = std::getenv("TMPDIR");
  std::string saved = old ? old : "";
  ::setenv("TMPDIR", tmp.path().c_str(), 1);
  {
    Driver driver(DriverOptions{.memoryAfterRelaunch = true});
    testing::ScriptRun first = testing::runScript(driver, std::string(kInFirstRoom) + "background\n");
    ASSERT_EQ(first.exit, 0) << first.err;
    for (int kill = 1; kill <= 2; ++kill) {
      testing::ScriptRun next = testing::runScript(
          driver, "kill\nrelaunch\nexpect store.lastFrame == 4\n" + std::string(kOnPlayPage) +
                      "tap loadbtn\nwait 1000\nexpect root.label == \"main\"\nbackground\n");
      ASSERT_EQ(next.exit, 0) << "kill " << kill << ": " << next.err;
      EXPECT_TRUE(driver.dataFolder().empty()) << "kill " << kill;
      EXPECT_TRUE(driver.app()->saveFile().empty()) << "kill " << kill;
      EXPECT_TRUE(fs::is_empty(tmp.path())) << "kill " << kill;
    }
  }
  if (old)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

TEST(DriverClock, WaitUntilStopsAtTheFirstFrameTickThatMakesItTrue) {
  Driver driver;
  ASSERT_EQ(testing::runScript(driver, kInFirstRoom).exit, 0);
  Stage& stage = driver.app()->session().stage();
  const int64_t start = stage.now();
  ASSERT_EQ(testing::runScript(driver, "wait-until tmt.timer_txt.text == \"00:03\" 10000\n").exit, 0);
  // The play clock's third second falls 3000 ms after the room was entered; the driver looks once a frame.
  const int64_t frameMs = 1000 / stage.fps() + 1;
  EXPECT_GE(stage.now() - start, 3000);
  EXPECT_LT(stage.now() - start, 3000 + frameMs);
  EXPECT_EQ(stage.now(), stage.frameTicks() * 1000 / stage.fps());
}

// Long waits end: the play page is idle and is crossed in one step; a room counts its clock on.
// A wait with no frame to show crosses the frames where nothing is due in one step; a presenter makes the
// driver step every frame. Both must leave the game in the same state, at the same tick, with the same
// calls to the services, over waits that span idle stretches, timers, animations and the clock.
TEST(DriverClock, CrossingIdleFramesInOneStepChangesNothing) {
  const std::string script =
      std::string(kInFirstRoom) +
      "wait 5000\ntap board.d16\nwait 33\nwait 2500\ntap board.m16.Down_btn\nwait 61000\n"
      "background\nwait 1000\nforeground\nwait 7000\n";
  struct Seen {
    std::string out;
    int64_t now = 0, ticks = 0;
  };
  auto play = [&](bool present) {
    DriverOptions options;
    if (present) options.present = [](Stage&) {};
    Driver driver(std::move(options));
    testing::ScriptRun run = testing::runScript(driver, script + "dump state\ndump log\ndump store\n");
    EXPECT_EQ(run.exit, 0) << run.err;
    Stage& stage = driver.app()->session().stage();
    return Seen{run.out, stage.now(), stage.frameTicks()};
  };
  Seen stepped = play(true), crossed = play(false);
  EXPECT_EQ(crossed.now, stepped.now);
  EXPECT_EQ(crossed.ticks, stepped.ticks);
  EXPECT_EQ(crossed.out, stepped.out);
}

TEST(DriverClock, TheLongestWaitEnds) {
  testing::ScriptRun r = testing::runScript(std::string(kOnPlayPage) +
                                            "wait 1000000000\nexpect root.label == \"playpage\"\n"
                                            "tap play_btn\ntap next_btn\nwait 100000000\n"
                                            "expect Ads.timerunss == 100000\n");
  EXPECT_EQ(r.exit, 0) << r.err;
}

// The same open view and the same key: a phone build leaves the key to the phone, every other build closes
// the view with it.
TEST(DriverBackKey, APhoneLeavesItToThePlatformAndTheOtherBuildsCloseTheOpenView) {
  for (const char* architecture : {"ARM", "x86_64", "wasm32"}) {
    SCOPED_TRACE(architecture);
    Driver driver;
    std::string open = std::string(kInFirstRoom) + "tap board.d4\nwait-until gate == open 3000\n";
    ASSERT_EQ(testing::runScript(driver, open).exit, 0);
    ASSERT_NE(driver.app(), nullptr);
    driver.app()->doubles().lifecycle.setArchitecture(architecture);
    bool phone = std::string(architecture) == "ARM";
    auto r = testing::runScript(driver, std::string("back\nexpect board.m4.frame == ") + (phone ? "2" : "1") +
                                            "\nexpect root.label == \"main\"\n");
    EXPECT_EQ(r.exit, 0) << r.err;
  }
}

TEST(DriverPointer, TheHitLogSaysWhatEachTouchReached) {
  Driver driver;
  ASSERT_EQ(testing::runScript(driver, std::string(kOnPlayPage) + "tap-at 5 5\n"
                                                                  "tap play_btn\n"
                                                                  "press next_btn\n"
                                                                  "tap tmt\n"
                                                                  "tap-at 400 -50\n")
                .exit,
            0);
  const std::vector<std::string> expected = {
      "tap-at 5 5 -> hit root.playbg (PlayPageArt)",
      // The press already showed the next page, so the release lands on what lies there now.
      "tap play_btn -> hit root.play_btn (PlayButton), released on root.instrbg (InstructionArt)",
      "press next_btn -> hit root.next_btn (NextButton)",
      // A tap on a holder reaches whatever of it lies on top at its centre.
      "tap tmt -> hit root.tmt.timer_txt (ClockText)",
      "tap-at 400 -50 -> hit nothing",
  };
  EXPECT_EQ(driver.hitLog(), expected);
  ASSERT_TRUE(driver.execute("clear-log", 7));
  EXPECT_TRUE(driver.hitLog().empty());
}

// The strip's icons are laid out by the inventory; here one icon is put on a slot by hand.
class DriverSelect : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::runScript(driver, kInFirstRoom).exit, 0);
    Session& s = driver.app()->session();
    s.myVar().array = {5};
    Clip& content = s.stage().root().get("pannals").get("content");
    icon = &content.get("md5");
    icon->x = content.get("nn3").x;
    icon->y = content.get("nn3").y;
    icon->gotoAndStop(1);  // not selected
    ASSERT_TRUE(driver.execute("clear-log", 1));
  }
  Driver driver;
  Clip* icon = nullptr;
};

TEST_F(DriverSelect, TapsTheIconOfAHeldItem) {
  ASSERT_TRUE(driver.execute("select 5", 1));
  ASSERT_FALSE(driver.hitLog().empty());
  EXPECT_EQ(driver.hitLog().back().rfind("select 5 -> hit root.pannals.content.md5", 0), 0u)
      << driver.hitLog().back();
}

TEST_F(DriverSelect, LeavesAnAlreadySelectedIconAlone) {
  icon->gotoAndStop(2);
  ASSERT_TRUE(driver.execute("select 5", 1));
  EXPECT_TRUE(driver.hitLog().empty());
  EXPECT_EQ(icon->currentFrame(), 2);
}

TEST_F(DriverSelect, FailsWhenTheHeldIconCannotBeSeen) {
  icon->visible = false;
  testing::ScriptRun run = testing::runScript(driver, "select 5\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("item 5 has no visible area"), std::string::npos) << run.err;
}

// Until the scroller exists, stand-in page buttons move the strip's content one 390-pixel page per tap over
// half a second, as its own buttons will.
struct PagingCase {
  const char* name;
  double contentY;  // the page showing at the start
  int iconPage;     // 0 = first
  std::vector<std::string> taps;
};

void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class DriverSelectPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(DriverSelectPaging, PagesWithTheStripButtonsUntilTheIconShows) {
  const PagingCase& c = GetParam();
  Driver driver;
  ASSERT_EQ(testing::runScript(driver, kInFirstRoom).exit, 0);
  Session& s = driver.app()->session();
  Stage& stage = s.stage();
  Clip& strip = stage.root().get("pannals");
  Clip& content = strip.get("content");
  content.y = c.contentY;
  for (auto [name, x, dy] : {std::tuple{"Up_Arr", 620.0, -390.0}, std::tuple{"Down_Arr", 720.0, 390.0}}) {
    ClipPtr button = stage.create("ArrowRight", name);
    button->x = x;
    strip.addChild(button);
    button->on("click", "page",
               [&stage, &content, dy = dy] { stage.tween(content, 0.5, TweenTo{.y = content.y + dy}); });
  }
  s.myVar().array = {5};
  Clip& icon = content.get("md5");
  icon.x = content.get("nn3").x;
  icon.y = content.get("nn3").y + 390 * c.iconPage;
  icon.gotoAndStop(1);  // not selected
  ASSERT_TRUE(driver.execute("clear-log", 1));

  ASSERT_TRUE(driver.execute("select 5", 2));
  std::vector<std::string> taps;
  for (const std::string& hit : driver.hitLog()) taps.push_back(hit.substr(0, hit.find(" ->")));
  EXPECT_EQ(taps, c.taps);
  EXPECT_EQ(content.y, -390 * c.iconPage);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DriverSelectPaging,
    ::testing::Values(PagingCase{"AlreadyShowing", 0, 0, {"select 5"}},
                      PagingCase{"TwoOn", 0, 2, {"select 5: page on", "select 5: page on", "select 5"}},
                      PagingCase{"OneBack", -780, 1, {"select 5: page back", "select 5"}},
                      PagingCase{"FourOn",
                                 0,
                                 4,
                                 {"select 5: page on", "select 5: page on", "select 5: page on",
                                  "select 5: page on", "select 5"}}),
    [](const ::testing::TestParamInfo<PagingCase>& info) { return info.param.name; });

TEST(DriverShot, WritesThePictureOfTheStageAsAPng) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "play_page.png";
  testing::ScriptRun run = testing::runScript(std::string(kOnPlayPage) + "shot " + file.string() + "\n");
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(testing::readFile(file).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

struct DumpCase {
  const char* what;
  std::string setup;
  const char* pointer;  // a JSON pointer that must exist in the document
  nlohmann::json value;
};

void PrintTo(const DumpCase& c, std::ostream* os) { *os << "dump " << c.what << " " << c.pointer; }

class DriverDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(DriverDump, PrintsOneJsonDocument) {
  const DumpCase& c = GetParam();
  testing::ScriptRun run = testing::runScript(c.setup + "dump " + c.what + "\n");
  ASSERT_EQ(run.exit, 0) << run.err;
  nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << run.out;
  nlohmann::json::json_pointer at(c.pointer);
  ASSERT_TRUE(doc.contains(at)) << run.out;
  EXPECT_EQ(doc[at], c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Dumps, DriverDump,
    ::testing::Values(DumpCase{"state", "", "/MyVar/MArr3", nlohmann::json::array({"", 1})},
                      DumpCase{"state", kInFirstRoom, "/Ads/once", true},
                      DumpCase{"tree", "", "/name", "root"},
                      DumpCase{"tree", kOnPlayPage, "/label", "playpage"},
                      // The store as it lies on disk: the scene entry writes lastFrame without a flush.
                      DumpCase{"store", kInFirstRoom, "", nlohmann::json::object()},
                      DumpCase{"store", std::string(kInFirstRoom) + "background\n", "/lastFrame", 4},
                      DumpCase{"log", std::string(kOnPlayPage) + "tap-at 5 5\n", "/hits/0",
                               "tap-at 5 5 -> hit root.playbg (PlayPageArt)"},
                      DumpCase{"log", kInFirstRoom, "/sounds/0", "bgSound (loops 2147483647)"}));

}  // namespace
}  // namespace er
