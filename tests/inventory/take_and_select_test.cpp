// Takes, selection and spending on the strip: what a player sees on the slots after each step.
#include "strip_fixture.h"

namespace er {
namespace {

using testing::StripTest;

TEST_F(StripTest, NewestTakeIsOnSlotZeroAndTheOthersMoveDown) {
  takeAll({5, 9, 13});
  EXPECT_EQ(order(), (std::vector<int>{13, 9, 5}));
  const int onSlot[] = {13, 9, 5};
  for (int k = 0; k < 3; ++k) {
    Clip& slot = content().get("nn" + std::to_string(k));
    EXPECT_EQ(icon(onSlot[k]).x, slot.x) << "slot " << k;
    EXPECT_EQ(icon(onSlot[k]).y, slot.y) << "slot " << k;
  }
  EXPECT_EQ(onRoot(icon(13)), (std::pair<double, double>{45, 84}));
  EXPECT_EQ(stage().hitTest(45, 84)->name(), "md13");
  EXPECT_EQ(ctx().child("called").x, -500);
  EXPECT_EQ(ctx().child("called").scaleX, 1);
}

TEST_F(StripTest, TheCopyFliesOntoSlotZeroWithTheGateClosed) {
  take(5);
  const auto [startX, startY] = stage().pointer();
  take(7, false);
  Clip& called = ctx().child("called");
  EXPECT_FALSE(ctx().gateOpen());
  EXPECT_EQ(called.currentFrame(), 7);
  EXPECT_EQ(called.x, startX);
  EXPECT_EQ(called.y, startY);
  EXPECT_EQ(icon(7).x, -100);                    // only the copy is seen
  EXPECT_EQ(order(), (std::vector<int>{7, 5}));  // a save during the flight already holds the item
  EXPECT_FALSE(pickup->visible);
  play("expect sound.last == \"object\"\n");
  stage().advance(200);
  EXPECT_FALSE(ctx().gateOpen());
  EXPECT_GT(called.x, 45);  // on the way from the clock to the strip
  EXPECT_LT(called.x, startX);
  EXPECT_GT(called.y, startY);
  EXPECT_LT(called.y, 84);
  // A press meanwhile reaches nothing: the gate holds all input.
  play("tap item 5\n");
  EXPECT_EQ(icon(5).currentFrame(), 1);
  stage().advance(300);
  EXPECT_TRUE(ctx().gateOpen());
  EXPECT_EQ(called.x, -500);
  EXPECT_EQ(onRoot(icon(7)), (std::pair<double, double>{45, 84}));
  EXPECT_EQ(onRoot(icon(5)), (std::pair<double, double>{45, 84 + 59}));
}

TEST_F(StripTest, TheCopyIsOnSlotZeroWhenTheFlightEnds) {
  take(7, false);
  Clip& called = ctx().child("called");
  // The last frame tick before the landing: the copy has all but arrived.
  stage().advance(400 - 34);
  EXPECT_NEAR(called.x, 45, 6);
  EXPECT_NEAR(called.y, 84, 6);
}

TEST_F(StripTest, ATakeOnTheThirdPageScrollsBackToTheFirstInATenthOfASecond) {
  takeAll({1, 2});
  play("tap pannals.Up_Arr\nwait 500\ntap pannals.Up_Arr\nwait 500\nexpect pannals.content.y == -780\n");
  take(3, false);
  stage().advance(200);
  EXPECT_EQ(content().y, 0);
  EXPECT_FALSE(ctx().gateOpen());  // the copy is still flying
  stage().advance(400);
  EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(onRoot(icon(3)), (std::pair<double, double>{45, 84}));
}

TEST_F(StripTest, PressingSelectsDeselectsAndMovesTheMarks) {
  takeAll({5, 9, 13});  // 13 on slot 0, 9 on slot 1, 5 on slot 2
  struct Step {
    int tap;
    int selected;  // 0: none
  } steps[] = {{9, 9}, {9, 0}, {9, 9}, {5, 5}, {13, 13}, {13, 0}};
  for (const Step& s : steps) {
    play("tap item " + std::to_string(s.tap) + "\n");
    for (int k = 0; k < 3; ++k) {
      int id = order()[size_t(k)];
      int want = id == s.selected ? 2 : 1;
      EXPECT_EQ(icon(id).currentFrame(), want) << "after tapping " << s.tap << ", icon " << id;
      EXPECT_EQ(content().get("nn" + std::to_string(k)).currentFrame(), want)
          << "after tapping " << s.tap << ", slot " << k;
      EXPECT_EQ(inventory().selected(id), id == s.selected);
    }
  }
  play("expect sound.last == \"Button\"\n");
}

TEST_F(StripTest, ATakeOrThePageButtonsDeselect) {
  takeAll({5, 9});
  play("tap item 9\nexpect item 9.frame == 2\nexpect pannals.content.nn0.frame == 2\n");
  icon(9).glow = Glow{};
  take(13);
  EXPECT_EQ(icon(9).currentFrame(), 1);
  EXPECT_FALSE(icon(9).glow.has_value());
  EXPECT_EQ(content().get("nn0").currentFrame(), 1);
  EXPECT_EQ(content().get("nn1").currentFrame(), 1);
  play(
      "tap item 13\ntap pannals.Up_Arr\nwait 500\nexpect item 13.frame == 1\nexpect "
      "pannals.content.nn0.frame == 1\n");
}

TEST_F(StripTest, SpendingFromTheMiddleOfFiveMovesTheRestUp) {
  takeAll({1, 2, 4, 5, 6});  // 6, 5, 4, 2, 1
  play("tap item 4\n");
  // A use spot has found item 4 selected: it shows the icon on frame 1 and spends it.
  icon(4).gotoAndStop(1);
  inventory().coomonremo();
  EXPECT_EQ(order(), (std::vector<int>{6, 5, 2, 1}));
  EXPECT_EQ(icon(4).x, -500);
  for (int k = 0; k < 4; ++k) {
    Clip& slot = content().get("nn" + std::to_string(k));
    EXPECT_EQ(icon(order()[size_t(k)]).y, slot.y) << k;
    EXPECT_EQ(slot.currentFrame(), 1);
  }
  EXPECT_EQ(stage().hitTest(45, 84 + 2 * 59)->name(), "md2");
}

TEST_F(StripTest, SpendingTheFirstOfFiveAndTheLastHeldItem) {
  takeAll({1, 2, 4, 5, 6});
  play("tap item 6\n");
  icon(6).gotoAndStop(1);
  inventory().coomonremo();
  EXPECT_EQ(order(), (std::vector<int>{5, 4, 2, 1}));
  EXPECT_EQ(onRoot(icon(5)), (std::pair<double, double>{45, 84}));
  for (int id : {5, 4, 2, 1}) {
    play("tap item " + std::to_string(id) + "\n");
    icon(id).gotoAndStop(1);
    inventory().coomonremo();
  }
  EXPECT_TRUE(order().empty());
  EXPECT_EQ(stage().hitTest(45, 84)->name(), "nn0");  // an empty slot frame
}

TEST_F(StripTest, RemovalByIdParksTheIconAndLeavesTheLayoutToTheCaller) {
  takeAll({1, 2, 4});  // 4, 2, 1
  inventory().PanelSpliceFun(2);
  EXPECT_EQ(order(), (std::vector<int>{4, 1}));
  EXPECT_EQ(icon(2).x, -500);
  EXPECT_EQ(icon(1).y, content().get("nn2").y);  // not laid out yet
  inventory().loopFun();
  EXPECT_EQ(icon(1).y, content().get("nn1").y);
  // An id that is not held: its icon is parked and nothing else changes.
  inventory().PanelSpliceFun(30);
  EXPECT_EQ(order(), (std::vector<int>{4, 1}));
  EXPECT_EQ(icon(30).x, -500);
}

TEST_F(StripTest, AnIconMadeTransparentComesBackWhenPressed) {
  take(5);
  icon(5).alpha = 0;
  play("tap item 5\n");
  EXPECT_EQ(icon(5).alpha, 1);
  EXPECT_EQ(ads().ans, 5);
}

TEST_F(StripTest, AfterTheEndPressingIconsDoesNothing) {
  take(5);
  ads().allremovedfuns();
  play("tap item 5\nexpect item 5.frame == 1\n");
}

}  // namespace
}  // namespace er
