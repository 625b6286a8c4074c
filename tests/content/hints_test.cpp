// Hint buttons and the message overlay `panel1`, played through the driver. Hint buttons are made in
// the test and put on the root where a tap reaches them, so every one of the 34 is tried wherever the
// boards place it.
#include "content/hints.h"

#include <gtest/gtest.h>

#include <string>

#include "../app/driver_harness.h"
#include "shell/ads.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::runScript;

// Pairs a button class with the frame `panel1` must stop on once that button is tapped. The frames
// run from 2 to 38 but skip 32, 33 and 37, so a row's position in the table can't stand in for its
// frame number.
struct HintCase {
  const char* cls;
  int frame;
};

// Which button opens which message: the binding table of the game.
const HintCase kHints[] = {
    {"Symbol579_126", 2},         {"Symbol579copy_253", 3},     {"Symbol579copy2_191", 4},
    {"Symbol579copy3_193", 5},    {"Symbol579copy4_243", 6},    {"Symbol579copy5_280", 7},
    {"Symbol579copy7_112", 8},    {"Symbol579copy8_169", 9},    {"Symbol579copy9_207", 10},
    {"Symbol579copy11_270", 11},  {"Symbol579copy12_362", 12},  {"Symbol579copy13_150", 13},
    {"Symbol579copy14_738", 14},  {"Symbol579copy15_773", 15},  {"Symbol579copy17_775", 16},
    {"Symbol579copy18_782", 17},  {"Symbol579copy19_858", 18},  {"Symbol579copy20_807", 19},
    {"Symbol579copy21_891", 20},  {"Symbol579copy22_924", 21},  {"Symbol579copy23_943", 22},
    {"Symbol579copy24_991", 23},  {"Symbol579copy25_1016", 24}, {"Symbol579copy26_1052", 25},
    {"Symbol579copy27_1033", 26}, {"Symbol579copy28_1039", 27}, {"Symbol579copy29_393", 28},
    {"Symbol579copy30_395", 29},  {"Symbol579copy32_409", 30},  {"Symbol579copy33_416", 31},
    {"Symbol579copy6_220", 34},   {"Symbol579copy10_222", 35},  {"Symbol579copy16_867", 36},
    {"Symbol579copy31_331", 38},
};

// Joins both output streams of a run, so a failed expectation prints what the script wrote before
// it stopped.
std::string failure(const testing::ScriptRun& r) { return r.out + r.err; }

// Each test gets a driver of its own, already moved to the first room, so a message left open or a
// button left on the root can't reach the next test.
class Hints : public ::testing::Test {
 protected:
  void SetUp() override {
    auto r = runScript(driver_, kInFirstRoom);
    // A fatal failure here makes gtest skip the test body, so no test runs from the wrong place.
    ASSERT_EQ(r.exit, 0) << failure(r);
  }
  // These accessors go through the driver on every call instead of keeping a reference in the
  // fixture.
  Ads& ads() { return driver_.app()->session().ads(); }
  Context& ctx() { return driver_.app()->session().context(); }
  Inventory& inventory() { return driver_.app()->session().inventory(); }
  // A hint button of `cls` on top of the root as `name`, where nothing covers it.
  void place(const char* cls, const std::string& name, double x = 300, double y = 300) {
    ClipPtr c = ctx().game().stage.create(cls, name);
    // ASSERT_NE returns from this helper only. The calling test runs on, and its tap on the
    // missing button should then fail too.
    ASSERT_NE(c, nullptr) << cls;
    c->x = x, c->y = y;
    ctx().root().addChild(c);
  }
  // Takes a button off the root by the name given to `place`, which frees that name for the next
  // one.
  void unplace(const std::string& name) { ctx().root().get(name).removeFromParent(); }
  testing::ScriptRun play(const std::string& script) { return runScript(driver_, script); }
  Driver driver_;
};

// Every round reuses the name "probe", so the button must be removed before the next is placed.
// The script also starts by expecting frame 1, which holds in later rounds only because the round
// before closed its message.
TEST_F(Hints, EachButtonOpensItsOwnMessageAndTheCloseControlClosesIt) {
  for (const HintCase& h : kHints) {
    SCOPED_TRACE(h.cls);
    place(h.cls, "probe");
    std::string n = std::to_string(h.frame);
    auto r = play(
        "expect panel1.frame == 1\n"
        "tap probe.hint\n"
        "expect panel1.frame == " +
        n +
        "\n"
        "expect panel1.msg.text == \"" +
        messageText(h.frame) +
        "\"\n"
        "expect panel1.title.text == \"" +
        messageTitle(h.frame) +
        "\"\n"
        "tap panel1.closeBtn\n"
        "expect panel1.frame == 1\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
    unplace("probe");
  }
}

// Both ends of the range count: `kLastMessage` is checked too, while `kNoMessage` is the one frame
// that must have no text.
TEST(Messages, EveryMessageFrameHasATitleAndAText) {
  for (int f = kNoMessage + 1; f <= kLastMessage; ++f) {
    EXPECT_FALSE(messageTitle(f).empty()) << "frame " << f;
    EXPECT_FALSE(messageText(f).empty()) << "frame " << f;
  }
  EXPECT_TRUE(messageText(kNoMessage).empty());
}

// The buttons stand 120 apart so that each tap reaches its own. Nothing closes the first message
// in between: frame 2 must give way directly to 38, text included.
TEST_F(Hints, ASecondButtonReplacesTheOpenMessage) {
  place("Symbol579_126", "first", 300, 300);
  place("Symbol579copy31_331", "second", 420, 300);
  auto r = play(
      "tap first.hint\nexpect panel1.frame == 2\n"
      "tap second.hint\nexpect panel1.frame == 38\n"
      "expect panel1.msg.text == \"" +
      messageText(38) + "\"\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST_F(Hints, OpeningAndClosingPlaySoNoSoundAndLeaveTheGateOpen) {
  place("Symbol579copy8_169", "probe");
  // The log is cleared first so that sounds from reaching the room don't enter the count.
  auto r = play(
      "clear-log\n"
      "tap probe.hint\nexpect panel1.frame == 9\n"
      "expect gate == open\nexpect sound.count == 0\n"
      "tap panel1.closeBtn\nexpect panel1.frame == 1\n"
      "expect gate == open\nexpect sound.count == 0\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// The same button is tapped with the gate closed and then open, so the gate alone accounts for the
// different result.
TEST_F(Hints, AClosedGateKeepsTheButtonFromOpeningAMessage) {
  place("Symbol579copy8_169", "probe");
  ads().DisabledFunc();
  auto r = play("tap probe.hint\nexpect panel1.frame == 1\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
  ads().EnabledFunc();
  r = play("tap probe.hint\nexpect panel1.frame == 9\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// The button hangs on the root, not on a scene's board. The long wait between the two scene
// changes would show a message that closes by itself.
TEST_F(Hints, AMessageStaysOpenAcrossSceneChangesUntilClosed) {
  place("Symbol579copy14_738", "probe");
  auto r = play(
      "tap probe.hint\nexpect panel1.frame == 14\n"
      "tap Left_btn\nexpect root.label == \"f1\"\n"
      "expect panel1.frame == 14\n"
      "expect panel1.msg.text == \"" +
      messageText(14) +
      "\"\n"
      "wait 5000\nexpect panel1.frame == 14\n"
      "tap Left_btn\nexpect root.label == \"main\"\n"
      "expect panel1.frame == 14\n"
      "tap panel1.closeBtn\nexpect panel1.frame == 1\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// `loadbtn` on frame 2 shows there is a game to continue, so the closed panel afterwards belongs
// to the continued game and not to a new one.
TEST_F(Hints, AnOpenMessageIsNotSavedAndAContinuedGameStartsWithoutOne) {
  place("Symbol579copy14_738", "probe");
  auto r = play(
      "tap probe.hint\nexpect panel1.frame == 14\n"
      "quit\nrelaunch\n"
      "wait-until root.label == \"playpage\" 20000\n"
      "expect loadbtn.frame == 2\n"
      "tap loadbtn\nexpect root.label == \"main\"\n"
      "expect panel1.frame == 1\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST_F(Hints, WrongTapMessagesOpenThroughTheSameJump) {
  // Frames 15 and 16 also have hint buttons; 32 and 33 have none. No message is closed inside the
  // loop, so each jump after the first starts from an open one, and the tap below closes 33.
  for (int frame : {15, 16, 32, 33}) {
    showMessage(ctx(), frame);
    auto r = play("expect panel1.frame == " + std::to_string(frame) +
                  "\n"
                  "expect panel1.msg.text == \"" +
                  messageText(frame) + "\"\n");
    EXPECT_EQ(r.exit, 0) << frame << ": " << failure(r);
  }
  auto r = play("tap panel1.closeBtn\nexpect panel1.frame == 1\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// The card leaves the strip, the arrows, the back button and the menu free, so the game (and pressing
// an item's icon while a message shows) goes on beneath an open message.
TEST_F(Hints, TheOpenCardLeavesTheStripArrowsAndMenuTappable) {
  showMessage(ctx(), 20);
  Stage& stage = ctx().game().stage;
  Rect card = stage.stageBounds(ctx().child("panel1"));
  // An empty rectangle would overlap nothing and let the checks below pass without testing
  // anything.
  ASSERT_FALSE(card.empty());
  EXPECT_GT(card.x, 92) << "covers the strip";
  for (const char* name : {"Left_btn", "Right_btn", "Down_btn", "menubtn", "tmt"}) {
    Clip& c = ctx().child(name);
    bool wasVisible = c.visible;
    // The control is measured as if shown, since some may be hidden in this room, and its own
    // visibility is put back straight after.
    c.visible = true;
    Rect b = stage.stageBounds(c);
    c.visible = wasVisible;
    // The comparisons are strict, so touching edges don't count as overlap: with a card from x 100
    // to 300, a control starting at 300 is clear of it and one starting at 299 is not, if their
    // heights meet.
    bool overlaps =
        b.x < card.x + card.w && card.x < b.x + b.w && b.y < card.y + card.h && card.y < b.y + b.h;
    EXPECT_FALSE(overlaps) << name << " lies under the card";
  }
}

}  // namespace
}  // namespace er
