// The item close-up overlay: which press opens which frame, the close button, and the four
// combinations, played with real taps on the strip and the views.
#include "strip_fixture.h"

namespace er {
namespace {

using testing::StripTest;

TEST_F(StripTest, EachInspectableItemOpensItsFrameAndTheCloseButtonDeselects) {
  // Each pair is an item and the panel frame it opens. All five are taken first, and each pass
  // closes the panel again, because an open close-up would keep its frame when the next item is
  // selected.
  const std::pair<int, int> cases[] = {{40, 2}, {57, 3}, {25, 4}, {32, 5}, {59, 6}};
  for (auto [item, frame] : cases) take(item);
  for (auto [item, frame] : cases) {
    SCOPED_TRACE(item);
    play("select " + std::to_string(item) + "\n");
    EXPECT_EQ(ctx().child("panel").currentFrame(), frame);
    EXPECT_TRUE(inventory().selected(item));
    play("tap panel.close\n");
    EXPECT_EQ(ctx().child("panel").currentFrame(), 1);
    EXPECT_FALSE(inventory().selected(item));
    EXPECT_EQ(ctx().child("ntxt").currentLabel(), "end");
  }
  // The clue of the lights has been seen.
  EXPECT_TRUE(isDone(my().openArr, 13));
}

TEST_F(StripTest, AnOrdinaryItemOpensNothingAndAnOpenOverlayKeepsItsFrame) {
  // Item 5 has no close-up. Item 57 would open frame 3 on its own, but pressed while 40 is open it
  // only takes over the selection.
  takeAll({5, 40, 57});
  play(
      "tap item 5\nexpect panel.frame == 1\n"
      "tap item 40\nexpect panel.frame == 2\n"
      // With the close-up open the strip still selects, but another item opens nothing.
      "tap item 57\nexpect panel.frame == 2\nexpect item 57.frame == 2\nexpect item 40.frame == 1\n");
}

TEST_F(StripTest, TheMessageOverlayKeepsTheCloseUpShutAndADeselectingPressOpensIt) {
  take(40);
  Clip* messages = ctx().root().child("panel1");
  ASSERT_NE(messages, nullptr);
  // Frame 2 of panel1 stands for a message on show. The first tap then selects item 40 without
  // opening it. Once the message is gone, the second tap deselects the item and still opens frame
  // 2, so opening does not depend on the item ending up selected.
  messages->gotoAndStop(2);
  play("tap item 40\nexpect item 40.frame == 2\nexpect panel.frame == 1\n");
  messages->gotoAndStop(1);
  play("tap item 40\nexpect item 40.frame == 1\nexpect panel.frame == 2\n");
}

TEST_F(StripTest, TheLocketOpensOnceAndGivesThePhoto) {
  takeAll({5, 57});
  // The tap on mc1 sets openArr[12] to 0 at once, while the gate stays closed until the view
  // reaches frame 8. Only then is the photo tapped: item 48 enters at the front of the strip, item
  // 57 leaves it, and the panel closes by itself.
  play(
      "tap item 57\nexpect panel.frame == 3\n"
      "tap panel.view3.mc1\n"
      "expect MyVar.openArr[12] == 0\n"
      "wait 100\nexpect gate == closed\n"
      "wait-until panel.view3.frame == 8 2000\n"
      "expect gate == open\n"
      "tap panel.view3.pt2\n"
      "expect panel.frame == 1\n"
      "expect MyVar.ObjArr[48] == 0\n"
      "expect MyVar.array == [48, 5]\n"
      "expect item 57.x == -500\n"
      "expect sound.last == \"object\"\n"
      "wait 500\n"
      "expect gate == open\n");
  EXPECT_EQ(onRoot(icon(48)), (std::pair<double, double>{45, 84}));
}

TEST_F(StripTest, TheLocketReopensOnItsLastStageUntilThePhotoIsTaken) {
  take(57);
  // The locket is closed after its animation but before the photo is taken. Reopening must show
  // frame 8 straight away, with no second tap on mc1, or the photo would be out of reach.
  play(
      "tap item 57\ntap panel.view3.mc1\nwait-until panel.view3.frame == 8 2000\n"
      "tap panel.close\ntap item 57\n"
      "expect panel.view3.frame == 8\nexpect panel.view3.pt2.visible == true\n");
}

TEST_F(StripTest, TheClockTakesTheGearThenTheHandAndGivesTheGoldKey) {
  takeAll({4, 60, 9, 40});  // 40, 9, 60, 4
  // A HitArr entry stays 1 while its item is unused and drops to 0 as soon as the item is
  // accepted, before the 400 ms in which the view changes. So the refused hand leaves both entries
  // at 1, and the accepted gear leaves the strip while the gate is still closed. At the end the
  // gear and the hand are used up and 61 replaces the clock, which leaves [61, 9].
  play(
      "tap item 40\nexpect panel.frame == 2\nexpect panel.view2.d2.alpha == 0\n"
      // The hand before the gear does nothing.
      "select 60\ntap panel.view2.mc1\n"
      "expect MyVar.HitArr[60] == 1\nexpect MyVar.HitArr[4] == 1\nexpect item 60.frame == 2\n"
      "select 4\ntap panel.view2.mc1\n"
      "expect MyVar.HitArr[4] == 0\nexpect gate == closed\nexpect MyVar.array == [40, 9, 60]\n"
      "wait 400\n"
      "expect gate == open\nexpect panel.view2.frame == 2\nexpect panel.view2.d2.alpha == 1\n"
      // Closed half-way and reopened: the second stage, the gear in place, the hand still wanted.
      "tap panel.close\ntap item 40\n"
      "expect panel.view2.frame == 2\nexpect panel.view2.d2.alpha == 1\nexpect panel.view2.d1.alpha == 0\n"
      "select 60\ntap panel.view2.mc2\n"
      "wait 400\n"
      "expect panel.view2.frame == 3\nexpect panel.view2.pt2.visible == true\n"
      "tap panel.view2.pt2\n"
      "expect panel.frame == 1\nexpect MyVar.ObjArr[61] == 0\nexpect MyVar.array == [61, 9]\n"
      "wait 500\n");
  EXPECT_EQ(onRoot(icon(61)), (std::pair<double, double>{45, 84}));
  // An icon that has left the strip is parked at x = -500.
  EXPECT_EQ(icon(40).x, -500);
}

TEST_F(StripTest, TheJewelBoxTakesTheSmallKeyAndGivesTheToken) {
  takeAll({54, 32});
  // The key is used up at the tap, but the gate stays closed until the lid's animation reaches
  // frame 30. The script waits one frame more before it takes the token, which replaces item 32 by
  // 33.
  play(
      "tap item 32\nexpect panel.frame == 5\n"
      // Without the key selected the lock does nothing.
      "tap panel.view5.mc1\nexpect MyVar.HitArr[54] == 1\nexpect gate == open\n"
      "select 54\ntap panel.view5.mc1\n"
      "expect MyVar.HitArr[54] == 0\nexpect MyVar.array == [32]\n"
      "wait 400\nexpect panel.view5.frame > 1\nexpect gate == closed\n"
      "wait-until panel.view5.frame == 30 2000\nexpect gate == open\n"
      "wait-until panel.view5.frame == 31 200\n"
      "tap panel.view5.pt2\nwait 500\n"
      "expect MyVar.array == [33]\nexpect panel.frame == 1\nexpect MyVar.ObjArr[33] == 0\n");
}

TEST_F(StripTest, TheGameBoardTakesThreeBlackStonesAndGivesTheMedal) {
  take(59);
  // Two black stones held: the first enters the strip, the second only raises the count.
  my().BlackCount = 1;
  take(22);
  my().BlackCount = 2;
  play("tap tmt\n");
  // Icon 22 is already in the strip, so the second stone is picked up through subtakeInv1 with a
  // fresh clip, and its flight is played out before the board is opened.
  pickup = stage().create("PanelContent", "piece");
  inventory().subtakeInv1(*pickup, 22);
  stage().advance(kFlightMs);
  // The first stone brings the count from 2 to 1, so icon 22 stays, deselected, with the text "1".
  // The second brings it to 0 and the icon leaves the strip. The board stays on frame 1, since it
  // still wants a third stone.
  play(
      "tap item 59\nexpect panel.frame == 6\n"
      "expect panel.view6.s1.alpha == 0\n"
      "select 22\ntap panel.view6.mc1\n"
      "expect MyVar.BlackArr[7] == 0\nexpect MyVar.BlackCount == 1\nexpect item 22.gtxt.text == \"1\"\n"
      "expect item 22.frame == 1\nexpect gate == closed\nwait 400\nexpect panel.view6.s1.alpha == 1\n"
      "select 22\ntap panel.view6.mc1\nwait 400\n"
      "expect MyVar.BlackArr[8] == 0\nexpect MyVar.BlackCount == 0\nexpect item 22.x == -500\n"
      "expect MyVar.array == [59]\nexpect panel.view6.frame == 1\n");
  // A third stone, found later.
  my().BlackCount = 1;
  // The count had dropped to 0 and the icon was gone, so this stone is taken like a first one. The
  // board's close-up is still open, which is why the script goes on without tapping item 59 again.
  take(22);
  play(
      "select 22\ntap panel.view6.mc1\nwait 400\n"
      "expect MyVar.BlackArr[9] == 0\nexpect panel.view6.frame == 2\n"
      "tap panel.view6.pt2\nwait 500\n"
      "expect MyVar.array == [55]\nexpect panel.frame == 1\nexpect MyVar.ObjArr[55] == 0\n");
}

}  // namespace
}  // namespace er
