// A kill while an animation holds the gate, after the action's outcome is decided: the continue holds the
// action and rebuilds its place in the after-state, the strip included, and the game goes on from there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/app/driver_harness.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

std::vector<std::string> walkthrough() {
  std::ifstream in(ER_SOURCE_DIR "/tests/scripts/walkthrough.er");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The walkthrough up to and including `action`, which a player makes a moment after the line before:
// the checkpoint of what came before is written, and the action's own is not held back by the next.
std::string playedUpTo(const std::string& action) {
  std::string out;
  for (const std::string& line : walkthrough()) {
    if (line == action) return out + "wait 2000\n" + line + "\n";
    out += line + "\n";
  }
  ADD_FAILURE() << "the walkthrough has no line \"" << action << "\"";
  return out;
}

struct KillInAnimation {
  const char* name;
  const char* action;  // the walkthrough's line that starts the animation
  int killAfterMs;     // with the gate still closed
  const char* playOn;  // after the continue: what the player sees and does next
};

const KillInAnimation kKills[] = {
    {"the demonstration of watch and repeat", "tap board.m3.Symbol71_285.rc", 4950,
     "expect MyVar.TopCount == 3\n"
     "expect board.m3.frame == 2\n"
     "tap board.m3.Symbol71_285.rc\n"
     "wait-until gate == open 6000\n"},
    {"the delayed success of watch and repeat", "tap board.m3.Symbol71_285.m8", 1000,
     "expect MyVar.PuzzleArr[6] == \"Done\"\n"
     "expect MyVar.ObjArr[52] == 1\n"
     "wait-until board.m3.Symbol71_285.label == \"end\" 3000\n"
     "tap board.m3.Symbol71_285.pt2\n"
     "wait-until gate == open 2000\n"
     "expect MyVar.array == [52, 51, 42, 63, 30, 59, 47, 29]\n"},
    {"the reward of watch and repeat flying to the strip", "tap board.m3.Symbol71_285.pt2", 200,
     "expect MyVar.array == [52, 51, 42, 63, 30, 59, 47, 29]\n"
     "select 52\n"},
    {"the use of item 52", "tap board.m14.Symbol221_348.mc1", 2000,
     "expect MyVar.HitArr[52] == 0\n"
     "expect MyVar.TopCount == 9\n"
     "expect board.m9.frame == 2\n"
     "expect MyVar.openArr[11] == 0\n"
     "expect MyVar.array == [51, 42, 63, 30, 59, 47, 29]\n"},
    {"a use whose spot releases an item", "tap board.m17.s_338.mc1", 400,
     "expect MyVar.HitArr[9] == 0\n"
     "expect MyVar.ObjArr[47] == 1\n"
     "expect MyVar.TopCount == 17\n"
     "expect board.m17.s_338.frame == 24\n"
     "tap board.m17.s_338.pt2\n"
     "wait-until gate == open 2000\n"
     "expect MyVar.ObjArr[47] == 0\n"
     "expect MyVar.array == [47, 29]\n"},
    {"a stage of the many-step use of item 63", "tap board.m15.Symbol67copy2_212.mc3", 300,
     "expect MyVar.TopCount == 15\n"
     "expect board.m15.Symbol67copy2_212.label == \"a4\"\n"
     "select 63\n"
     "tap board.m15.Symbol67copy2_212.mc4\n"
     "wait-until board.m15.Symbol67copy2_212.label == \"a6\" 3000\n"},
    // An item's close-up is not saved: the player opens it again and places the next piece.
    {"a counted piece placed in an item's close-up", "tap panel.view6.mc1", 150,
     "expect MyVar.BlackCount == 2\n"
     "expect panel.frame == 1\n"
     "select 59\n"
     "expect panel.frame == 6\n"
     "select 22\n"
     "tap panel.view6.mc1\n"
     "wait-until gate == open 2000\n"
     "expect MyVar.BlackCount == 1\n"},
    {"the finale", "tap board.m20.Symbol74_187.mc2", 2000,
     "wait-until root.label == \"finalpages\" 10000\n"
     "expect MyVar.HitArr[61] == 0\n"
     "expect Ads.gameStatus == true\n"
     "expect Ads.score > 0\n"},
};

TEST(ContinueMidAnimation, AKillAfterTheOutcomeIsDecidedContinuesInTheAfterState) {
  for (const KillInAnimation& k : kKills) {
    SCOPED_TRACE(k.name);
    testing::TempFolder folder;
    Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
    testing::ScriptRun played =
        testing::runScript(driver, playedUpTo(k.action) + "wait " + std::to_string(k.killAfterMs) +
                                       "\nexpect gate == closed\nkill\n");
    ASSERT_EQ(played.exit, 0) << played.err;
    testing::ScriptRun continued = testing::runScript(
        driver, std::string("relaunch\n") + testing::kOnPlayPage +
                    "expect loadbtn.frame == 2\ntap loadbtn\nwait 100\nwait-until gate == open 10000\n" +
                    k.playOn);
    EXPECT_EQ(continued.exit, 0) << continued.err;
  }
}

}  // namespace
}  // namespace er
