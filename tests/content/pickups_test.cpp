// Pickup spots in set-ups a new game reaches only late: a group completed in any order, the inventory
// limit, a spot inside a collection holder and its mirror beside it.
#include <gtest/gtest.h>

#include "app/session.h"
#include "shell/ads.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::runScript;

std::string failure(const testing::ScriptRun& r) { return r.out + r.err; }
MyVar& my(Driver& d) { return d.app()->session().myVar(); }

// Item 23 in f1's cabinet completes the group {23, 25, 27} only when the other two are already taken.
TEST(Pickups, TheTakeThatCompletesAGroupRetiresTheView) {
  struct Case {
    std::vector<int> takenBefore;
    List listAfter;
  };
  const Case cases[] = {
      {{25, 27}, {"", 4}},
      {{27, 25}, {"", 4}},
      {{25}, {"", 10, 4}},
      {{}, {"", 10, 4}},
  };
  for (const Case& c : cases) {
    Driver d;
    auto r = runScript(d, kInFirstRoom);
    ASSERT_EQ(r.exit, 0) << failure(r);
    my(d).MArr2 = {"", 10, 4};
    for (int id : c.takenBefore) put(my(d).ObjArr, id, 0);
    r = runScript(d,
                  "tap Left_btn\n"
                  "tap board.d10\n"
                  "tap board.m10.cabinet.Symbol326_768.pt2\n"
                  "wait-until gate == open 2000\n"
                  "expect MyVar.ObjArr[23] == 0\n"
                  "expect board.m10.frame == 2\n"
                  "tap board.m10.Down_btn\n"
                  "expect MyVar.HitClip == false\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    EXPECT_EQ(my(d).MArr2, c.listAfter) << c.takenBefore.size();
  }
}

TEST(Pickups, AFullInventoryRefusesTheTakeSilently) {
  Driver d;
  auto r = runScript(d, std::string(kInFirstRoom) + "tap board.d4\nclear-log\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  my(d).INVCount = -1;
  r = runScript(d,
                "tap board.m4.Symbol530_341.pt2\n"
                "expect MyVar.ObjArr[59] == 1\n"
                "expect sound.count == 0\n"
                "expect board.m4.Symbol530_341.pt2.visible == true\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  my(d).INVCount = 100;
  r = runScript(d, "tap board.m4.Symbol530_341.pt2\nexpect MyVar.ObjArr[59] == 0\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(Pickups, ASpotInACollectionTakesAndItsMirrorShowsTheTakeNextTime) {
  Driver d;
  // the collection's inner close-up, opened by its opener
  auto r = runScript(
      d, std::string(kInFirstRoom) + "tap @Symbol216_367.mc\ntap board.d2\ntap board.m2.Symbol50_304.rc\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = runScript(d,
                "tap board.m2.Symbol50_304.Symbol215_305.pt2\n"
                "wait-until gate == open 2000\n"
                "expect MyVar.ObjArr[42] == 0\n"
                "expect MyVar.array == [42]\n"
                // a mirror on screen is not refreshed at the take
                "expect board.m2.Symbol383_1062.pt2.visible == true\n"
                "expect board.m2.Symbol384_1064.pt2.visible == true\n"
                "tap board.m2.Symbol50_304.Down_btn\n"
                "tap board.m2.Down_btn\n"
                "tap board.d2\n"
                "expect board.m2.Symbol383_1062.pt2.visible == false\n"
                "expect board.m2.Symbol384_1064.pt2.visible == true\n"
                // a mirror never takes
                "tap-at 516 174\n"
                "expect MyVar.array == [42]\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

}  // namespace
}  // namespace er
