// The multi-spot views played stage by stage as a player reaches them, from crafted saves: each stage
// waits for its tap, plays with the gate closed and opens it before the next stage waits; a clip built
// again shows the first stage still to do.
#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "saved_world.h"
#include "shell/ads.h"

namespace er {
namespace {

using namespace testing;

std::string failure(const ScriptRun& r) { return r.out + r.err; }
MyVar& my(Driver& d) { return d.app()->session().myVar(); }

struct GiftCase {
  int scene;
  List MyVarFields::*list;
  int view;
  std::string path;
  int item, lastFrame;
  int first, second;  // pt2's item, then pt1's
};

// Taking only one of the two released items keeps the view; the second take retires it.
TEST(MultiSpotViews, OneUseReleasesTwoItemsAndTheViewLeavesOnlyWhenBothAreTaken) {
  const GiftCase cases[] = {
      {kF8, &MyVarFields::MArr9, 1, "board.m1.Symbol61_247", 1, 22, 7, 8},
      {kF1, &MyVarFields::MArr2, 6, "board.m6.Symbol80_732", 43, 7, 15, 16},
  };
  for (const GiftCase& c : cases) {
    SCOPED_TRACE(c.path);
    SavedWorld w;
    if (c.list == &MyVarFields::MArr2)
      w.world.MArr2 = {"", 6}, put(w.world.ObjArr, 26, 0), put(w.world.HitArr, 26, 0);
    w.hold({c.item});
    auto r = w.continueIn(c.scene);
    ASSERT_EQ(r.exit, 0) << failure(r);
    std::string n = std::to_string(c.item), last = std::to_string(c.lastFrame);
    r = w.play("tap board.d" + std::to_string(c.view) + "\nselect " + n + "\ntap " + c.path +
               ".mc1\nexpect gate == closed\nwait-until " + c.path + ".frame == " + last +
               " 2000\nexpect gate == open\ntap " + c.path + ".pt2\nwait-until gate == open 1000\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    const List& list = my(w.driver()).*c.list;
    EXPECT_NE(std::find(list.begin() + 1, list.end(), Value(c.view)), list.end());
    r = w.play("tap " + c.path + ".pt1\nwait-until gate == open 1000\nexpect MyVar.array == [" +
               std::to_string(c.second) + ", " + std::to_string(c.first) + "]\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    EXPECT_EQ(std::find(list.begin() + 1, list.end(), Value(c.view)), list.end());
  }
}

TEST(MultiSpotViews, TheWaterJugIsUsedThreeTimesAndSpentAtTheThird) {
  SavedWorld w;
  w.hold({45});
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string v = "board.m13.Symbol55_109";
  r = w.play("tap board.d13\nselect 45\ntap " + v +
             ".mc1\n"
             "expect gate == closed\n"
             "expect MyVar.openArr[5] == 0\n"
             "expect item 45.d1.visible == false\n"
             "expect item 45.d2.visible == true\n"
             "expect item 45.frame == 2\n"
             "expect MyVar.array == [45]\n"
             "wait-until " +
             v +
             ".frame == 13 2000\n"
             "expect gate == open\n"
             // leaving and coming back in the same run: the second stage, the first part still hidden
             "tap board.m13.Down_btn\n"
             "tap board.d13\n"
             "expect " +
             v +
             ".frame == 13\n"
             "expect item 45.d1.visible == false\n"
             "select 45\n"
             "tap " +
             v +
             ".mc2\n"
             "expect item 45.d2.visible == false\n"
             "expect MyVar.array == [45]\n"
             "wait-until " +
             v +
             ".frame == 25 2000\n"
             "expect gate == open\n"
             "tap " +
             v +
             ".mc3\n"
             "expect MyVar.array == []\n"
             "expect MyVar.openArr[7] == 0\n"
             "wait-until " +
             v +
             ".frame == 37 2000\n"
             "expect gate == open\n"
             "tap " +
             v +
             ".pt2\n"
             "wait-until gate == open 1000\n"
             "expect MyVar.array == [46]\n"
             "expect MyVar.MArr1 == [\"\", 4, 6, 14, 15, 16, 17, 20]\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(MultiSpotViews, TheVaultBoxTakesTheBatteryThenItsHatchThenThreeCrankTurnsAndAFourthDoesNothing) {
  SavedWorld w;
  w.hold({51});
  auto r = w.continueIn(kF9);
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string v = "board.m1.Symbol111copy_1073";
  r = w.play("select 51\ntap " + v + ".mc1\nwait-until " + v + ".frame == 2 1000\nexpect gate == open\ntap " +
             v + ".mc2\nexpect MyVar.openArr[9] == 0\nexpect " + v + ".frame == 3\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  const char* stages[][3] = {{"17", "18", "4"}, {"18", "32", "19"}, {"19", "49", "33"}};
  for (auto& s : stages) {
    r = w.play("tap " + v + ".crank.mc\nwait 100\nexpect gate == closed\nexpect MyVar.openArr[" + s[0] +
               "] == 0\nwait-until " + v + ".frame == " + s[1] + " 2000\nexpect gate == open\n");
    ASSERT_EQ(r.exit, 0) << failure(r) << s[0];
  }
  r = w.play("clear-log\ntap " + v + ".crank.mc\nwait 500\nexpect " + v +
             ".frame == 49\nexpect gate == open\nexpect sound.count == 0\ntap " + v +
             ".pt2\nwait-until gate == open 1000\nexpect MyVar.ObjArr[45] == 0\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // the twin in the hall shares the battery, the hatch and the jug
  r = w.play(
      "tap Left_btn\n"
      "tap board.d6\n"
      "expect board.m6.Symbol73_318.frame == 59\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(MultiSpotViews, TheCrankDoesNothingOnceItsThreeStagesAreDone) {
  SavedWorld w;
  put(w.world.HitArr, 51, 0);
  for (int k : {9, 17, 18}) put(w.world.openArr, k, 0);
  auto r = w.continueIn(kF9);
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string v = "board.m1.Symbol111copy_1073";
  r = w.play("expect " + v + ".frame == 32\ntap " + v + ".crank.mc\nwait-until " + v +
             ".frame == 49 2000\nexpect gate == open\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // built again on its last stage, the crank is wired anew and still does nothing
  r = w.play("tap Left_btn\ntap @Symbol216copy2_369.mc\nexpect " + v + ".frame == 49\ntap " + v +
             ".crank.mc\nwait 500\nexpect " + v + ".frame == 49\nexpect gate == open\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(MultiSpotViews, TheHallLockboxTakesTheBatteryAndTwoOpeningsAndItsJugRetiresTheView) {
  SavedWorld w;
  w.hold({51});
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string v = "board.m6.Symbol73_318";
  r = w.play("tap board.d6\nselect 51\ntap " + v + ".mc1\nwait-until " + v + ".frame == 2 1000\ntap " + v +
             ".mc2\nwait 100\nexpect gate == closed\nwait-until " + v +
             ".frame == 59 3000\nexpect gate == open\ntap " + v + ".mc3\nexpect " + v + ".frame == 60\ntap " +
             v +
             ".pt2\nwait-until gate == open 1000\nexpect MyVar.MArr1 == [\"\", 4, 13, 14, 15, 16, 17, 20]\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(MultiSpotViews, TheGreatLockTakesTheOilThenTheGoldKeyAndPlaysTheExitView) {
  SavedWorld w;
  w.hold({39, 61});
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string v = "board.m20.Symbol74_187";
  r = w.play("tap board.d20\nselect 61\ntap " + v + ".mc1\nexpect MyVar.HitArr[61] == 1\nselect 39\ntap " +
             v + ".mc1\nwait-until " + v + ".frame == 35 2000\nexpect gate == open\nselect 61\ntap " + v +
             ".mc2\nexpect gate == closed\nexpect MyVar.HitArr[61] == 0\n"
             "expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 15, 16, 17]\nexpect board.m20.frame == 2\n"
             "wait 400\nexpect board.m20.frame >= 3\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(MultiSpotViews, TheWindingKeyHaltsTheMoverAddsEightViewsAndFreesTheGateAtItsChildsFrame15) {
  SavedWorld w;
  w.hold({56});
  auto r = w.continueIn(kF1);
  ASSERT_EQ(r.exit, 0) << failure(r);
  Clip& mover = w.driver().app()->session().context().child("board").get("fish").get("mover");
  mover.gotoAndPlay(100);
  Clip* spot = &mover.get("Symbol5copy16_879");
  const std::string v = "board.fish.mover.Symbol5copy16_879";
  r = w.play("select 56\ntap " + v +
             ".mc1\n"
             "expect gate == closed\n"
             "expect MyVar.MArr2 == [\"\", 3, 4, 5, 6, 9, 10, 11, 12]\n"
             "expect board.nc.visible == false\n"
             "expect board.d3.frame == 1\n"
             "expect board.d12.frame == 1\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  EXPECT_FALSE(mover.isPlaying());
  int halted = mover.currentFrame();
  r = w.play("wait-until " + v +
             ".d1.frame == 14 1000\nexpect gate == closed\nwait 40\nexpect gate == open\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  EXPECT_EQ(mover.currentFrame(), halted);
  r = w.play("wait 300\n");
  EXPECT_TRUE(mover.isPlaying());
  EXPECT_NE(mover.currentFrame(), halted);
  // one instance on every frame of the mover: resuming it never rebuilt the spot
  EXPECT_EQ(&mover.get("Symbol5copy16_879"), spot);
  r = w.play("expect " + v + ".frame == 2\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(MultiSpotViews, TheWhiteStonesWaitForTheirClueThenFillAndTheDrawersPlayOnToTheShell) {
  SavedWorld w;
  w.hold({15, 29});
  for (int piece : {1, 2, 3}) put(w.world.WhiteArr, piece, 0);
  w.world.WhiteCount = 3;
  auto r = w.continueIn(kF3);
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string v = "board.m3.Symbol97_1037";
  r = w.play("tap board.d3\nselect 15\ntap " + v + ".mc1\nwait-until " + v +
             ".frame == 2 1000\nexpect gate == open\n"
             // the first place refuses the stone until the portrait was seen
             "select 29\ntap " +
             v + ".mc2\nexpect MyVar.WhiteArr[7] == 1\nexpect " + v + ".frame == 2\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  put(my(w.driver()).openArr, 8, 0);
  r = w.play("tap " + v + ".mc2\nexpect MyVar.WhiteArr[7] == 0\nexpect MyVar.WhiteCount == 2\nwait-until " +
             v + ".frame == 13 1000\nexpect gate == open\nselect 29\ntap " + v + ".mc3\nwait-until " + v +
             ".frame == 25 1000\nexpect gate == open\nselect 29\ntap " + v +
             ".mc4\nexpect MyVar.WhiteCount == 0\nexpect MyVar.MArr8 == [\"\", 1, 2]\nexpect gate == closed\n"
             "wait-until board.m3.frame == 3 2000\nexpect MyVar.HitClip == false\n"
             "wait-until board.m3.frame == 25 2000\nexpect gate == open\n"
             "tap board.m3.pt2\nwait-until gate == open 1000\nexpect MyVar.array == [38]\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
}

TEST(MultiSpotViews, DoneStagesAreSkippedWhenTheClipsAreBuiltAgain) {
  SavedWorld w;
  for (int k : {1, 15, 39}) put(w.world.HitArr, k, 0);
  for (int k : {5, 6}) put(w.world.openArr, k, 0);
  for (int k : {1, 2, 7, 8}) put(w.world.WhiteArr, k, 0);
  w.world.MArr9 = {"", 1};
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = w.play(
      "tap board.d13\nexpect board.m13.Symbol55_109.frame == 25\ntap board.m13.Down_btn\n"
      "tap board.d20\nexpect board.m20.Symbol74_187.frame == 35\nexpect gate == open\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// Killed in the middle of a chain after the background save, the game continues on the stage it left.
TEST(MultiSpotViews, AChainLeftForTheBackgroundAndKilledContinuesOnItsNextStage) {
  SavedWorld w;
  w.hold({45, 7, 30});
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = w.play(
      "tap board.d13\nselect 45\ntap board.m13.Symbol55_109.mc1\nwait-until gate == open 2000\n"
      "background\nkill\nrelaunch\n" +
      std::string(kOnPlayPage) +
      "tap loadbtn\n"
      "expect root.label == \"main\"\n"
      "expect item 45.d1.visible == false\n"
      // the view that was open is open again
      "expect board.m13.frame == 2\n"
      "expect board.m13.Symbol55_109.frame == 13\n"
      "expect gate == open\n"
      "select 45\ntap board.m13.Symbol55_109.mc2\nwait-until board.m13.Symbol55_109.frame == 25 2000\n"
      "expect gate == open\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

}  // namespace
}  // namespace er
