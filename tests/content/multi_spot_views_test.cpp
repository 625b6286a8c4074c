// The multi-spot views played stage by stage as a player reaches them, from crafted saves: each stage
// waits for its tap, plays with the gate closed and opens it before the next stage waits; a clip built
// again shows the first stage still to do. More of them, as crafted saves and driver lines alone, lie in
// tests/scripts/multi_spot_views/.
#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "saved_world.h"
#include "shell/ads.h"

namespace er {
namespace {

using namespace testing;

// Builds a saved world for each scenario, continues it in a chosen scene and plays the spots
// through driver scripts. The world must be filled before `continueIn`; after that, changes go
// through `my`, which reaches the record of the running game. Progress is kept in that record,
// where a finished step sets its array entry to 0, and a spot picks its starting frame from it
// when it is built. The scripts therefore check both the record and the frame, and wait for the
// gate to open before the next stage is tapped.
std::string failure(const ScriptRun& r) { return r.out + r.err; }
MyVar& my(Driver& d) { return d.app()->session().myVar(); }

// The view list is a pointer to member, so one test body can serve boards whose lists are
// different fields. `item` is the one used on the spot, and `lastFrame` is where the spot stops
// once it has released its two gifts.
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

}  // namespace
}  // namespace er
