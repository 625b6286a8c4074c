// Zoom boards beyond what a new game reaches by taps: the list changed by content while a view is
// open, the direct open of view 9, the way on from "f2" once its socket is done, and the vault door.
#include "content/zoom_board.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "shell/ads.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::runScript;

std::string failure(const testing::ScriptRun& r) { return r.out + r.err; }

ZoomBoard& board(Driver& d) { return *d.app()->session().context().child("board").as<ZoomBoard>(); }
// This is a reference to the session's own state, so a test that writes through it changes the
// running game.
MyVar& my(Driver& d) { return d.app()->session().myVar(); }

// HitClip and TopCount are the record of the open view: true and 4 while view 4 is open, false and
// 0 once it is cleared.
TEST(ZoomBoard, ListGrowsAndShrinksUnderAnOpenView) {
  Driver d;
  auto r = runScript(d, std::string(kInFirstRoom) + "tap board.d4\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  board(d).addObjFun(9);
  // the new button is active beneath the open view, which stays open and on top
  r = runScript(d,
                "expect board.d9.frame == 1\n"
                "expect board.m4.frame == 2\n"
                "expect MyVar.TopCount == 4\n"
                "expect MyVar.HitClip == true\n"
                "expect Left_btn.visible == false\n"
                "tap-at 380 80\n"
                "expect board.m9.frame == 1\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  Clip& boardClip = d.app()->session().context().child("board");
  // Depth counts from zero, so the last index is the front.
  EXPECT_EQ(boardClip.depthOf(boardClip.get("m4")), int(boardClip.children().size()) - 1);

  // removing the open view clears the record but leaves it on screen until its back control
  board(d).arrSpliceFun(4);
  EXPECT_FALSE(my(d).HitClip);
  EXPECT_EQ(my(d).TopCount, 0);
  r = runScript(d,
                "expect board.m4.frame == 2\n"
                "expect Left_btn.visible == false\n"
                "tap board.m4.Down_btn\n"
                "expect board.m4.frame == 1\n"
                "expect board.d4.frame == 2\n"
                "expect board.d9.frame == 1\n"
                "expect Left_btn.visible == true\n"
                "expect MyVar.MArr1 == [\"\", 6, 13, 14, 15, 16, 17, 20, 9]\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // a number that is not a member changes nothing, not even an open record
  my(d).HitClip = true;
  // The first call already took 4 out, so this one finds nothing to remove and must not reset
  // HitClip, raised by hand above.
  board(d).arrSpliceFun(4);
  EXPECT_TRUE(my(d).HitClip);
}

TEST(ZoomBoard, DirectOpenOfAViewThatNeverWasAMemberClosesBackToItsDepth) {
  Driver d;
  auto r = runScript(d, std::string(kInFirstRoom) + "tap board.d14\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  Clip& boardClip = d.app()->session().context().child("board");
  // Read before view 9 opens, because the last check compares against it after the view has been
  // opened and closed twice.
  int depth9 = boardClip.depthOf(boardClip.get("m9"));
  size_t errorsBefore = d.app()->session().stage().errors().size();
  // The number goes straight into the list without addObjFun, and funr then opens the view with no
  // tap on its button.
  my(d).MArr1.push_back(9);
  board(d).funr();
  EXPECT_EQ(my(d).TopCount, 9);
  r = runScript(d,
                "expect board.m9.frame == 2\n"
                "expect Down_btn.visible == true\n"
                "tap board.m9.Down_btn\n"
                "expect board.m9.frame == 1\n"
                "expect board.m14.frame == 1\n"
                "expect MyVar.HitClip == false\n"
                "tap board.d9\n"
                "expect board.m9.frame == 2\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  EXPECT_EQ(d.app()->session().stage().errors().size(), errorsBefore);
  runScript(d, "tap board.m9.Down_btn\n");
  EXPECT_EQ(boardClip.depthOf(boardClip.get("m9")), depth9);
}

TEST(ZoomBoard, SocketDoneClearsTheWayAndWiresTheTwoDoorsOfTheSocketView) {
  // A door's tap changes the root label, so each door gets a driver of its own: Right_btn must end
  // at f6 and mc1 at f7.
  for (const char* door : {"Right_btn", "mc1"}) {
    Driver d;
    auto r = runScript(d, std::string(kInFirstRoom) + "tap Left_btn\ntap Right_btn\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    ZoomBoard& b = board(d);
    b.stoneFun();
    r = runScript(d, "expect board.dor.frame == 2\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    // These four entries are zeroed directly instead of through play, before 1 leaves the list;
    // the taps that follow must then find m1 at frame 3.
    for (int id : {7, 30, 31, 8}) put(my(d).HitArr, id, 0);
    b.arrSpliceFun(1);
    r = runScript(d,
                  "tap Left_btn\ntap Left_btn\ntap Right_btn\n"
                  "expect board.dor.frame == 2\n"
                  "expect board.m1.frame == 3\n"
                  "expect Right_btn.visible == true\n"
                  "tap board.m1." +
                      std::string(door) +
                      "\n"
                      "expect root.label == \"" +
                      (std::string(door) == "mc1" ? "f7" : "f6") + "\"\n");
    EXPECT_EQ(r.exit, 0) << door << failure(r);
  }
}

TEST(ZoomBoard, VaultDoorStaysWiredWhileTheVaultBoardHasAView) {
  struct Case {
    bool itemsTaken;
    bool viewLeft;
    const char* expected;
  };
  // Here viewLeft means that the view has gone from the list, not that one remains. Either
  // condition alone still leads to f9; with both met the label is main.
  for (Case c : {Case{true, false, "f9"}, Case{false, true, "f9"}, Case{true, true, "main"}}) {
    Driver d;
    auto r = runScript(d, kInFirstRoom);
    ASSERT_EQ(r.exit, 0) << failure(r);
    // The comma joins both writes into one statement, so the if governs the second as well.
    if (c.itemsTaken) put(my(d).ObjArr, 57, 0), put(my(d).ObjArr, 45, 0);
    // The list keeps an empty string in its first place, so this value holds no view number.
    if (c.viewLeft) my(d).MArr4 = {""};
    r = runScript(
        d, std::string("tap Left_btn\ntap Left_btn\ntap @Symbol216copy2_369.mc\nexpect root.label == \"") +
               c.expected + "\"\n");
    EXPECT_EQ(r.exit, 0) << c.itemsTaken << c.viewLeft << failure(r);
  }
}

TEST(MarrSpliceFun40, RemovesFromTheListWithTheSkipAfterARemovalAndTouchesNothingElse) {
  struct Case {
    List before;
    int k;
    List after;
  };
  // With k = 3 the second row loses the 3 at index 1, the other 3 slides into that index, and the
  // scan goes on at index 2, where it meets 1. One 3 therefore stays.
  const Case cases[] = {
      {{"", 1, 2, 3}, 2, {"", 1, 3}},
      {{"", 3, 3, 1}, 3, {"", 3, 1}},  // the entry that moved into the removed place is not examined
      {{"", 1}, 4, {"", 1}},
      {{""}, 1, {""}},
  };
  for (const Case& c : cases) {
    List l = c.before;
    MarrSpliceFun40(c.k, l);
    EXPECT_EQ(l, c.after) << Value(c.before).toString();
  }
}

}  // namespace
}  // namespace er
