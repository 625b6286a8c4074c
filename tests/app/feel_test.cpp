// How the game answers a player beyond its rules: a short veil over every change of screen and view, and
// a shake of a place tapped with an item that does not fit. Neither takes input, touches the gate or
// changes the state record; both are gone within a quarter of a second of the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/driver_harness.h"

namespace er {
namespace {

using testing::kInFirstRoom;

struct VeilCase {
  const char* name;
  std::string steps;  // ends with the change under test
};

void PrintTo(const VeilCase& c, std::ostream* os) { *os << c.name; }

class Veil : public ::testing::TestWithParam<VeilCase> {};

// The veil is up right after the change, covers no tap (the next one below lands where it aims), and
// has left by the end of its fifth of a second.
TEST_P(Veil, ComesWithTheChangeTakesNoTapAndLeavesWithinAFifthOfASecond) {
  const std::string script = GetParam().steps +
                             "expect veil.visible == true\n"
                             "expect veil.alpha > 0.3\n"
                             "wait 200\n"
                             "expect veil.visible == false\n"
                             "expect gate == open\n";
  testing::ScriptRun run = testing::runScript(script);
  EXPECT_EQ(run.exit, 0) << run.err;
}

const std::string kSettled = std::string(kInFirstRoom) + "wait 300\n";

INSTANTIATE_TEST_SUITE_P(
    Changes, Veil,
    ::testing::Values(VeilCase{"FirstRoom", kInFirstRoom},
                      VeilCase{"ArrowToAnotherRoom",
                               kSettled + "tap Left_btn\nexpect root.label == \"f1\"\n"},
                      // tapped while the room's own veil is still up
                      VeilCase{"ViewOpens", std::string(kInFirstRoom) + "tap board.d14\n"
                                                                        "expect board.m14.frame == 2\n"},
                      VeilCase{"ViewCloses", kSettled + "tap board.d14\nwait 300\ntap board.m14.Down_btn\n"
                                                        "expect board.m14.frame == 1\n"}),
    [](const ::testing::TestParamInfo<VeilCase>& info) { return std::string(info.param.name); });

// The documents printed by the script's `dump state` lines, in order.
std::vector<std::string> dumps(const std::string& out) {
  std::vector<std::string> docs;
  size_t from = 0;
  for (size_t end; (end = out.find("\n}\n", from)) != std::string::npos; from = end + 3)
    docs.push_back(out.substr(from, end + 3 - from));
  return docs;
}

// Where the hall's drawer rests in its open view, the place every shake comes back to.
const std::string kRest = "368.5";

// The iron key taken from the hall's drawers and selected: the drawer beside it wants another item.
const std::string kIronKeySelected = std::string(kInFirstRoom) +
                                     "tap board.d14\n"
                                     "tap board.m14.box.Symbol262_241.pt2\n"
                                     "wait-until gate == open 2000\n"
                                     "select 9\n"
                                     "wait 300\n"
                                     "expect @Symbol54_237.x == " +
                                     kRest + "\n";

TEST(WrongItem, ShakesOnlyTheSpotsPictureAndChangesNothingElse) {
  testing::ScriptRun run = testing::runScript(kIronKeySelected +
                                              "clear-log\n"
                                              "dump state\n"
                                              "tap @Symbol54_237.mc1\n"
                                              "wait 34\n"
                                              "expect @Symbol54_237.x != " +
                                              kRest +
                                              "\n"
                                              "expect gate == open\n"
                                              "wait 250\n"
                                              "expect @Symbol54_237.x == " +
                                              kRest +
                                              "\n"
                                              "expect @Symbol54_237.frame == 1\n"
                                              "expect item 9.frame == 2\n"
                                              "expect sound.count == 0\n"
                                              "expect gate == open\n"
                                              "dump state\n");
  ASSERT_EQ(run.exit, 0) << run.err;
  std::vector<std::string> docs = dumps(run.out);
  ASSERT_EQ(docs.size(), 2u) << run.out;
  EXPECT_EQ(docs[0], docs[1]);
}

// However the taps fall during a shake, the spot comes back to exactly where it rested.
TEST(WrongItem, ATapDuringAShakeStartsItAgainFromTheSameRest) {
  for (int gap : {17, 50, 100, 240}) {
    testing::ScriptRun run =
        testing::runScript(kIronKeySelected + "tap @Symbol54_237.mc1\n" + "wait " + std::to_string(gap) +
                           "\n"
                           "tap @Symbol54_237.mc1\n"
                           "wait 150\n"
                           "expect @Symbol54_237.x != " +
                           kRest +
                           "\n"
                           "wait 150\n"
                           "expect @Symbol54_237.x == " +
                           kRest + "\n");
    EXPECT_EQ(run.exit, 0) << "second tap after " << gap << " ms: " << run.err;
  }
}

// Without an item in hand a tap is no attempt at a use: nothing moves.
TEST(WrongItem, WithoutASelectedItemTheSpotStaysStill) {
  testing::ScriptRun run = testing::runScript(kIronKeySelected +
                                              "tap item 9\n"
                                              "expect item 9.frame == 1\n"
                                              "tap @Symbol54_237.mc1\n"
                                              "wait 34\n"
                                              "expect @Symbol54_237.x == " +
                                              kRest + "\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

}  // namespace
}  // namespace er
