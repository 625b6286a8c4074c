// The end of a game, the final page and play again, and games that survive a bad store, played
// through the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../app/driver_harness.h"
#include "shell/ads.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::kOnPlayPage;
using testing::runScript;

// The closing animation ends every game; it is content of its own, so the test plays its last step.
void endTheGame(Driver& d) {
  // The calls run in this order and the jump comes last, so the final page opens on a game that
  // allremovedfuns has already marked as ended through gameStatus. It needs a running session, so
  // callers first play a script into a room and go on with the same driver afterwards.
  Ads& ads = d.app()->session().ads();
  ads.DisabledFunc();
  ads.allremovedfuns();
  ads.EnabledFunc();
  d.app()->session().stage().root().gotoAndStop("finalpages");
}

// Joins both streams, output first, so a failed assertion also shows what the script printed
// before its error.
std::string failure(const testing::ScriptRun& r) { return r.out + r.err; }

TEST(GameEnd, FinalPageShowsTheScoreAndPlayAgainStartsOverKeepingTheMuteSwitch) {
  // The figures follow from the waits. The countdown starts at 300, so 10 seconds leave 290, and
  // at 7 points a second the score reaches 70. Five more seconds on the final page change neither.
  // After play again, one second gives 7 points, 299 left and 00:01 on the timer.
  Driver d;
  auto r = runScript(d, std::string(kInFirstRoom) +
                            "wait 10000\n"
                            "tap menubtn\ntap menubg.Symbol214_686.bg_snd\ntap menubg.sytrhuj_688\n"
                            "tap Left_btn\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  endTheGame(d);
  r = runScript(d,
                "expect root.label == \"finalpages\"\n"
                "expect total_txt.text == \"70\"\n"
                "expect again_btn.button == false\n"
                "expect sound.music == false\n"
                "expect service.last == \"ads.destroyBanner\"\n"
                "wait 5000\n"
                "expect Ads.score == 70\n"
                "expect Ads.timeCnt == 290\n"
                "tap again_btn\n"
                "expect root.label == \"playpage\"\n"
                "expect loadbtn.frame == 1\n"
                "expect store.size == 0\n"
                "expect Ads.bg_mut == true\n"
                "expect Ads.once == false\n"
                "expect Ads.score == 0\n"
                "expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 15, 16, 17, 20]\n"
                "expect MyVar.openArr[26] == 26\n"
                "expect MyVar.monopen == false\n"
                "tap play_btn\ntap next_btn\n"
                // The first entry starts the tune whatever the toggle shows.
                "expect sound.music == true\n"
                "expect menubg.Symbol214_686.bg_snd.frame == 2\n"
                "wait 1000\n"
                "expect tmt.timer_txt.text == \"00:01\"\n"
                "expect Ads.score == 7\n"
                "expect txt1.text == \"299\"\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(GameEnd, TheInventoryIsInertAfterTheEnd) {
  Driver d;
  ASSERT_EQ(runScript(d, kInFirstRoom).exit, 0);
  Ads& ads = d.app()->session().ads();
  Clip& content = d.app()->session().context().child("pannals").get("content");
  // The icons 1 to 63 are armed by hand whether or not their items are held, so the second loop
  // fails on each one that allremovedfuns passes over.
  for (int id = 1; id <= 63; ++id) {
    Clip& icon = content.get("md" + std::to_string(id));
    icon.buttonMode = true;
    icon.on("press", "pannalscontentclicks", [] {});
  }
  ads.allremovedfuns();
  EXPECT_TRUE(ads.gameStatus);
  for (int id = 1; id <= 63; ++id) {
    Clip& icon = content.get("md" + std::to_string(id));
    EXPECT_FALSE(icon.buttonMode) << id;
    EXPECT_FALSE(icon.wired("press", "pannalscontentclicks")) << id;
  }
}

TEST(GameEnd, AGameSavedOnTheFinalPageContinuesWithTheCountdownStopped) {
  Driver d;
  // Two seconds in f1 take the countdown from 300 to 298. The continue lands in f1, not on
  // finalpages, and gameStatus comes back true, so 3 more seconds still read 298.
  ASSERT_EQ(runScript(d, std::string(kInFirstRoom) + "tap Left_btn\nwait 2000\n").exit, 0);
  endTheGame(d);
  auto r = runScript(d, std::string("background\nkill\nrelaunch\n") + kOnPlayPage +
                            "expect loadbtn.frame == 2\n"
                            "tap loadbtn\n"
                            "expect root.label == \"f1\"\n"
                            "expect Ads.gameStatus == true\n"
                            "wait 3000\n"
                            "expect Ads.timeCnt == 298\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(DamagedSave, IsMovedAsideAndThePlayPageOffersNoContinue) {
  // The damage covers a record cut off in the middle, text that is no JSON, well-formed JSON that
  // is an array and not an object, and an empty file.
  for (const char* damage : {"{\"lastFrame\": 5, \"score\":", "not json at all", "[1, 2, 3]", ""}) {
    SCOPED_TRACE(damage);
    // The process id keeps test processes that run at once apart, and remove_all clears what an
    // aborted run under the same id left.
    auto folder = std::filesystem::temp_directory_path() / ("er-damaged-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the driver opens.
    std::ofstream(folder / "morvath31kel.json") << damage;
    {
      Driver d(DriverOptions{.dataFolder = folder, .echo = false, .present = {}});
      auto r = runScript(d, std::string(kOnPlayPage) +
                                "expect loadbtn.frame == 1\n"
                                "tap loadbtn\n"
                                "expect root.label == \"playpage\"\n"
                                "tap play_btn\ntap next_btn\nbackground\nquit\nrelaunch\n" +
                                kOnPlayPage + "expect loadbtn.frame == 2\n");
      EXPECT_EQ(r.exit, 0) << failure(r);
    }
    // Two launches leave one copy: the first moves the damaged save aside, the relaunch finds the
    // new game's good save and moves nothing.
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(folder))
      if (e.path().filename().string().starts_with("morvath31kel.json.damaged")) ++aside;
    EXPECT_EQ(aside, 1);
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace er
