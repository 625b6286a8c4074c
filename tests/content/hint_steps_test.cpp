// Hints that follow the player: each hint says the next step of its place, and once nothing is left to
// take, use or solve there it says so. Played through the driver: the hint's own button is tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/driver_harness.h"
#include "content/hint_steps_table.h"
#include "content/hints.h"
#include "shell/ads.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::runScript;

std::string failure(const testing::ScriptRun& r) { return r.out + r.err; }

std::string expectCard(const std::string& text) { return "expect panel1.msg.text == \"" + text + "\"\n"; }

class HintSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    auto r = runScript(driver_, kInFirstRoom);
    ASSERT_EQ(r.exit, 0) << failure(r);
  }
  Ads& ads() { return driver_.app()->session().ads(); }
  Context& ctx() { return driver_.app()->session().context(); }
  Inventory& inventory() { return driver_.app()->session().inventory(); }
  MyVar& my() { return ctx().my(); }
  // A hint button of `cls` on top of the root, where nothing covers it.
  void place(const char* cls) {
    ClipPtr c = ctx().game().stage.create(cls, "probe");
    ASSERT_NE(c, nullptr) << cls;
    c->x = 300, c->y = 300;
    ctx().root().addChild(c);
  }
  void markDone(const HintFlag& f) {
    switch (f.kind) {
      case HintFlag::kTaken:
        return put(my().ObjArr, f.index, 0);
      case HintFlag::kUsed:
        return put(my().HitArr, f.index, 0);
      case HintFlag::kOpened:
        return put(my().openArr, f.index, 0);
      case HintFlag::kSolved:
        return put(my().PuzzleArr, f.index, Value("Done"));
      case HintFlag::kWhiteSet:
        return put(my().WhiteArr, f.index, 0);
      case HintFlag::kBlackSet:
        return put(my().BlackArr, f.index, 0);
    }
  }
  testing::ScriptRun play(const std::string& script) { return runScript(driver_, script); }
  Driver driver_;
};

// What the hint says as the record fills: `done` lists the flags the player has finished, `says` the
// step whose text the hint shows then (-1: the place is done).
struct StepCase {
  const char* name;
  const char* cls;
  int message;
  std::vector<HintFlag> done;
  int saysStepOf;  // the message frame whose steps hold the expected text
  int says;
};

using namespace hint_flags;
const StepCase kStepCases[] = {
    {"fresh game: the first step", "Symbol579copy11_270", 11, {}, 11, 0},
    {"tile cabinet: tool taken", "Symbol579copy11_270", 11, {taken(5)}, 11, 1},
    {"tile cabinet: one tile of two in", "Symbol579copy11_270", 11, {taken(5), used(6)}, 11, 1},
    {"tile cabinet: tiles in, picture not made",
     "Symbol579copy11_270",
     11,
     {taken(5), used(6), used(53)},
     11,
     2},
    {"tile cabinet: solved, prize waiting",
     "Symbol579copy11_270",
     11,
     {taken(5), used(6), used(53), solved(7)},
     11,
     3},
    {"tile cabinet: done",
     "Symbol579copy11_270",
     11,
     {taken(5), used(6), used(53), solved(7), taken(54)},
     0,
     -1},
    {"strongbox: two pours of three", "Symbol579copy7_112", 8, {opened(5), opened(6)}, 8, 0},
    {"strongbox: done", "Symbol579copy7_112", 8, {opened(5), opened(6), opened(7), taken(46)}, 0, -1},
    {"bench drawers: stones set, shell waiting",
     "Symbol579copy28_1039",
     27,
     {used(15), whiteSet(7), whiteSet(8), whiteSet(9)},
     27,
     2},
    {"game board: done",
     "Symbol579copy33_416",
     31,
     {blackSet(7), blackSet(8), blackSet(9), taken(55)},
     0,
     -1},
    {"four dials: done", "Symbol579copy16_867", 36, {solved(2), taken(11), taken(60)}, 0, -1},
    // Two hints in one place: one whose own steps are done speaks for the other until the place is done.
    {"wall shelf: board taken, keyhole open, seals pending",
     "Symbol579_126",
     2,
     {taken(59), used(48)},
     18,
     0},
    {"wall shelf: seals in, crown waiting",
     "Symbol579_126",
     2,
     {taken(59), used(48), used(10), used(17), used(18), used(19)},
     18,
     1},
    {"wall shelf: the seals' hint with its own steps pending", "Symbol579copy19_858", 18, {taken(59)}, 18, 0},
    {"wall shelf: done, seen from either hint",
     "Symbol579copy19_858",
     18,
     {taken(59), used(48), used(10), used(17), used(18), used(19), taken(20)},
     0,
     -1},
    {"cupboard: lamp done, holder pending",
     "Symbol579copy15_773",
     15,
     {used(26), taken(27), taken(23)},
     16,
     0},
    {"cupboard: done",
     "Symbol579copy17_775",
     16,
     {used(26), taken(27), taken(23), used(13), taken(25)},
     0,
     -1},
    {"machine: fuel in, drill pending", "Symbol579copy6_220", 34, {taken(62), used(62)}, 35, 0},
};

TEST_F(HintSteps, AHintSaysTheNextStepOfItsPlaceAndNothingMoreOnceItIsDone) {
  for (const StepCase& c : kStepCases) {
    SCOPED_TRACE(c.name);
    my().reset_fun();
    for (const HintFlag& f : c.done) markDone(f);
    place(c.cls);
    std::string expected = c.says < 0 ? nothingMoreText() : messageSteps(c.saysStepOf).at(c.says);
    auto r = play("tap probe.hint\nexpect panel1.frame == " + std::to_string(c.message) + "\n" +
                  expectCard(expected) + "tap panel1.closeBtn\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
    ctx().root().get("probe").removeFromParent();
  }
}

// A jump to the frame already shown runs no script: the card must still change with the record.
TEST_F(HintSteps, TappedAgainWhileOpenTheHintSaysWhatIsLeftNow) {
  place("Symbol579copy9_207");
  auto r = play("tap probe.hint\n" + expectCard(messageSteps(10).at(0)));
  ASSERT_EQ(r.exit, 0) << failure(r);
  put(my().HitArr, 5, 0);
  r = play("tap probe.hint\nexpect panel1.frame == 10\n" + expectCard(messageSteps(10).at(1)));
  ASSERT_EQ(r.exit, 0) << failure(r);
  put(my().ObjArr, 6, 0);
  r = play("tap probe.hint\n" + expectCard(nothingMoreText()));
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// As a player: the wall shelf's hint first points at the game board lying there, and once the board is
// in the strip it points at the keyhole.
TEST_F(HintSteps, TakingWhatAHintPointsAtMovesItOn) {
  auto r = play(
      "tap board.d4\nwait-until board.m4.frame == 2 3000\nwait-until gate == open 3000\n"
      "tap @Symbol579_126.hint\n" +
      expectCard(messageSteps(2).at(0)) +
      "tap board.m4.Symbol530_341.pt2\nwait-until gate == open 2000\n"
      "expect MyVar.ObjArr[59] == 0\n"
      "tap @Symbol579_126.hint\n" +
      expectCard(messageSteps(2).at(1)));
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(HintPlaces, EveryHintHasAPlaceAndEveryStepItsText) {
  // Frames 32 and 33 answer wrong taps only and 37 is shown by nothing; every other message is a hint.
  for (int f = kNoMessage + 1; f <= kLastMessage; ++f) {
    bool hint = f != 32 && f != 33 && f != 37;
    bool placed = false;
    for (const HintPlace& p : hintPlaces()) placed = placed || p.message == f;
    EXPECT_EQ(placed, hint) << "frame " << f;
  }
  for (const HintPlace& p : hintPlaces()) {
    SCOPED_TRACE(p.message);
    EXPECT_EQ(messageSteps(p.message).size(), p.steps.size());
    EXPECT_EQ(messageTitle(p.message), "Hint");
    for (const auto& step : p.steps) EXPECT_NE(step.size(), 0u);
    for (int other : p.sharedWith) EXPECT_NE(other, p.message);
  }
  EXPECT_EQ(nothingMoreText(), "Nothing more to do here");
}

}  // namespace
}  // namespace er
