// `select N` pages the strip with its real buttons until the item shows; a page move deselects.
#include "strip_fixture.h"

namespace er {
namespace {

using testing::StripTest;

TEST_F(StripTest, SelectPagesOnAndBackWithTheButtons) {
  takeAll({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15});  // 13 items: slot 12 is the third page's first
  play(
      "select 1\n"
      "expect pannals.content.y == -780\nexpect item 1.frame == 2\nexpect pannals.content.nn12.frame == 2\n"
      "select 6\n"
      "expect pannals.content.y == -390\nexpect item 6.frame == 2\nexpect item 1.frame == 1\n"
      "select 15\n"
      "expect pannals.content.y == 0\nexpect item 15.frame == 2\n");
  EXPECT_EQ(onRoot(icon(15)), (std::pair<double, double>{45, 84}));
}

// A clock that stands between frame ticks (after a short wait) must not cut a page move short.
TEST_F(StripTest, SelectWaitsOutEachPageMoveFromAClockBetweenTicks) {
  takeAll({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15});
  play(
      "wait 17\n"
      "select 1\n"
      "expect pannals.content.y == -780\nexpect item 1.frame == 2\nexpect gate == open\n");
}

// Every slot centre lies in the page window; a slot of the next page lies beneath the lower cap.
TEST_F(StripTest, SlotsLieOnFivePagesOfTheWindow) {
  for (int k = 0; k < 30; ++k) {
    Clip* slot = content().child("nn" + std::to_string(k));
    ASSERT_NE(slot, nullptr) << k;
    double inPage = slot->y - 390 * (k / 6);
    EXPECT_GE(inPage - 28, 45) << k;
    EXPECT_LE(inPage + 28, 435) << k;
    EXPECT_LT(inPage, 390) << k;
  }
  EXPECT_EQ(stage().hitTest(45, 440)->name(), "Up_Arr");
  EXPECT_EQ(stage().hitTest(45, 20)->name(), "Down_Arr");
}

}  // namespace
}  // namespace er
