// Play by keys, as a player without a pointer plays: Tab goes through what a finger could tap on the
// topmost open level in reading order, the strip last; Enter taps through the same hit testing as a
// finger; the focus follows levels that open and close; the ring never changes the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/clip_path.h"
#include "runtime/focus_ring.h"
#include "shell/context.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::kOnPlayPage;

const std::string kViewFour =
    std::string(kInFirstRoom) +
    "tap board.d4\nwait-until board.m4.frame == 2 3000\nwait-until gate == open 3000\n";
// In the hall with item 59, taken from view 4, in the strip.
const std::string kHallWith59 = std::string(kInFirstRoom) +
                                "tap board.d4\nwait-until gate == open 3000\n"
                                "tap board.m4.Symbol530_341.pt2\nwait-until gate == open 3000\n"
                                "tap board.m4.Down_btn\nwait 500\n";

// Tab from nothing focused goes through `round` in order and then back to its first.
std::string tabsThrough(const std::vector<std::string>& round) {
  // A round of a and b becomes Tab to a, Tab to b, Tab to a, so a control left out, added or
  // misplaced fails at that step. The round must not be empty, as front() is read.
  std::string lines;
  for (const std::string& path : round) lines += "key Tab\nexpect focus == \"" + path + "\"\n";
  return lines + "key Tab\nexpect focus == \"" + round.front() + "\"\n";
}

// One screen to tab through: setup brings it up with nothing focused, and round lists the expected
// tap paths in order. The name becomes part of the test's name, so it keeps to letters and must be
// unique.
struct Screen {
  const char* name;
  std::string setup;
  std::vector<std::string> round;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

// The rounds read top to bottom and left to right over each screen; with a level open nothing beneath it
// comes in, and the strip comes in last wherever a finger reaches it.
const Screen kScreens[] = {
    {"PlayPage", kOnPlayPage, {"rateBtn", "play_btn", "privacy"}},
    {"Hall",
     kInFirstRoom,
     {"walk_btn", "menubtn", "board.d16", "board.d15", "rateBtn", "board.d17", "door8.mc", "board.d4",
      "board.d20", "door9.mc", "board.m2.mc1", "board.d6", "board.d13", "board.d14", "Left_btn",
      "pannals.Down_Arr", "pannals.Up_Arr"}},
    {"View",
     kViewFour,
     {"board.m4.Symbol62_122.mc1", "board.m4.Symbol82_850.mc1", "board.m4.Symbol530_341.pt2",
      "board.m4.Symbol579copy19_858.hint", "board.m4.Symbol579_126.hint", "board.m4.Down_btn",
      "pannals.Down_Arr", "pannals.Up_Arr"}},
    {"MenuOverView",
     kViewFour + "tap root.menubtn\n",
     {"menubg.sytrhuj_688", "menubg.Symbol214_686.bg_snd", "menubg.Symbol214_686.e_snd",
      "menubg.Symbol214_686.speech", "menubg.rateBtn", "menubg.reportBtn"}},
    {"MessageOverView",
     kViewFour + "tap @Symbol579_126.hint\n",
     {"panel1.closeBtn", "pannals.Down_Arr", "pannals.Up_Arr"}},
    {"PuzzleCloseUp",
     kViewFour + "tap board.m4.Symbol82_850.mc1\n",
     {"board.m4.Symbol82_850.mc1", "board.m4.Symbol82_850.Down_btn", "pannals.Down_Arr", "pannals.Up_Arr"}},
    {"ItemCloseUp",
     kHallWith59 + "tap board.d14\ntap board.m14.box.Symbol262_241.pt2\nwait-until gate == open 2000\n"
                   "tap board.m14.Down_btn\ntap board.d4\nwait-until gate == open 2000\nselect 59\n",
     {"panel.close", "panel.view6.mc1", "panel.hint6_416.hint", "pannals.Down_Arr", "item 9", "item 59",
      "pannals.Up_Arr"}},
    {"WalkthroughOffer",
     std::string(kInFirstRoom) + "tap walk_btn\nwait 300\n",
     {"watch_vid.vid_Btn", "watch_vid.vidNo_Btn"}},
};

class FocusRound : public ::testing::TestWithParam<Screen> {};

TEST_P(FocusRound, GoesThroughTheTopmostLevelInReadingOrderTheStripLast) {
  const Screen& s = GetParam();
  testing::ScriptRun run = testing::runScript(s.setup + tabsThrough(s.round));
  EXPECT_EQ(run.exit, 0) << run.err;
}

TEST_P(FocusRound, GoesBackwardsWithShiftTabAndTheArrows) {
  const Screen& s = GetParam();
  const std::string& last = s.round.back();
  // A round of one has nothing before its last, so the last takes that place and Left is expected
  // to stay put.
  const std::string& beforeLast = s.round.size() > 1 ? s.round[s.round.size() - 2] : last;
  // From nothing focused, Shift+Tab goes to the last control. Left and Up step back, Right and
  // Down step forward, and both directions wrap. For the two buttons of WalkthroughOffer the trace
  // is vidNo_Btn, vid_Btn, vidNo_Btn, vid_Btn, vidNo_Btn: the fourth step wraps forward and the
  // fifth wraps back.
  std::string script = s.setup + "key Shift+Tab\nexpect focus == \"" + last +
                       "\"\nkey Left\nexpect focus == \"" + beforeLast + "\"\nkey Down\nexpect focus == \"" +
                       last + "\"\nkey Right\nexpect focus == \"" + s.round.front() +
                       "\"\nkey Up\nexpect focus == \"" + last + "\"\n";
  testing::ScriptRun run = testing::runScript(script);
  EXPECT_EQ(run.exit, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusRound, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return info.param.name; });

// Enter taps the focused thing where a finger at the centre of what shows of it would: the game ends up
// the same, clip for clip, as after the driver's touch.
struct SameTap {
  const char* name;
  std::string setup;
  // Serves as the target of tap and of focus-to and as the expected focus, so it must be spelled
  // just as the focus reports it.
  const char* path;
};

void PrintTo(const SameTap& c, std::ostream* os) { *os << c.name; }

const SameTap kSameTaps[] = {
    {"ZoomSpot", kInFirstRoom, "board.d4"},
    {"Door", kInFirstRoom, "door8.mc"},
    {"Arrow", kInFirstRoom, "Left_btn"},
    {"Menu", kInFirstRoom, "menubtn"},
    {"Pickup", kViewFour, "board.m4.Symbol530_341.pt2"},
    {"PuzzleOpener", kViewFour, "board.m4.Symbol82_850.mc1"},
    {"Hint", kViewFour, "board.m4.Symbol579_126.hint"},
    {"ViewBack", kViewFour, "board.m4.Down_btn"},
    {"StripIcon", kHallWith59, "item 59"},
    {"StripPage", kHallWith59, "pannals.Up_Arr"},
};

class EnterAsTouch : public ::testing::TestWithParam<SameTap> {};

TEST_P(EnterAsTouch, LeavesTheGameAsATouchAtTheCentreDoes) {
  const SameTap& c = GetParam();
  const std::string after = "wait 1500\ndump state\ndump tree\n";
  testing::ScriptRun touched = testing::runScript(c.setup + "tap " + c.path + "\n" + after);
  // The focus is checked before Enter, so a focus that did not get to the control fails there and
  // not as a puzzling difference between the dumps.
  testing::ScriptRun keyed = testing::runScript(c.setup + "focus-to " + c.path + "\nexpect focus == \"" +
                                                c.path + "\"\nkey Enter\n" + after);
  // Both runs must succeed before the comparison, because two runs that fail alike could print the
  // same output.
  ASSERT_EQ(touched.exit, 0) << touched.err;
  ASSERT_EQ(keyed.exit, 0) << keyed.err;
  EXPECT_EQ(touched.out, keyed.out);
}

INSTANTIATE_TEST_SUITE_P(Controls, EnterAsTouch, ::testing::ValuesIn(kSameTaps),
                         [](const ::testing::TestParamInfo<SameTap>& info) { return info.param.name; });

// A level that closes gives the focus back to the place that opened it: board.d4 for the view,
// menubtn for the menu. Going through door8.mc leaves nothing to return to, so the focus takes the
// first control of the new room.
TEST(KeyPlay, TheFocusFollowsALevelThatOpensAndComesBackWhereItWasWhenItCloses) {
  testing::ScriptRun run =
      testing::runScript(std::string(kInFirstRoom) +
                         // a view opens: its first control
                         "focus-to board.d4\nkey Enter\nwait-until gate == open 3000\n"
                         "expect board.m4.frame == 2\n"
                         "expect focus == \"board.m4.Symbol62_122.mc1\"\n"
                         // the menu over it, then closed by the back key
                         "key Escape\nexpect board.m4.frame == 1\nexpect focus == \"board.d4\"\n"
                         "focus-to menubtn\nkey Enter\nwait 600\n"
                         "expect focus == \"menubg.sytrhuj_688\"\n"
                         "key Escape\nwait 600\nexpect Ads.menustart == false\n"
                         "expect focus == \"menubtn\"\n"
                         // another room: its first control
                         "focus-to door8.mc\nkey Enter\nwait-until gate == open 3000\n"
                         "expect root.label != \"main\"\nexpect focus == \"walk_btn\"\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(KeyPlay, EnterWhileTheGateIsClosedTapsNothingAndTheFocusWaits) {
  // An Enter on a closed gate is dropped, not kept for later: the view is still at frame 2 once
  // the gate opens, and it takes the second Enter to bring it to frame 1.
  testing::ScriptRun run = testing::runScript(std::string(kInFirstRoom) +
                                              "tap board.d16\nwait-until gate == open 3000\n"
                                              "focus-to board.m16.Down_btn\n"
                                              // a take's flight holds the gate closed
                                              "tap board.m16.Symbol66_257.pt3\nexpect gate == closed\n"
                                              "key Enter\nexpect board.m16.frame == 2\n"
                                              "expect focus == \"board.m16.Down_btn\"\n"
                                              "wait-until gate == open 2000\nexpect board.m16.frame == 2\n"
                                              "expect focus == \"board.m16.Down_btn\"\n"
                                              "key Enter\nexpect board.m16.frame == 1\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(KeyPlay, APickupTakenHandsTheFocusToWhatTakesItsPlace) {
  // In this view's round the taken item is third and the hint of Symbol579copy19_858 fourth, so
  // the focus passes to the next control and not back to the first.
  testing::ScriptRun run = testing::runScript(kViewFour +
                                              "focus-to board.m4.Symbol530_341.pt2\nkey Enter\n"
                                              "wait-until gate == open 3000\nexpect MyVar.array == [59]\n"
                                              "expect focus == \"board.m4.Symbol579copy19_858.hint\"\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(KeyPlay, HoldingSpaceScansOnTheGameClockAndLettingGoTaps) {
  // One millisecond short of a step the focus still waits; the next one moves it from walk_btn to
  // menubtn, and a whole step more to board.d16, the hall's third control, which the release taps.
  // The opened view puts the focus on its first control, and five quiet seconds there show that
  // the scan has ended.
  const std::string step = std::to_string(kScanStepMs);
  testing::ScriptRun run =
      testing::runScript(std::string(kInFirstRoom) +
                         "key Space down\nexpect focus == \"walk_btn\"\n"
                         "wait " +
                         std::to_string(kScanStepMs - 1) +
                         "\nexpect focus == \"walk_btn\"\n"
                         "wait 1\nexpect focus == \"menubtn\"\n"
                         "wait " +
                         step +
                         "\nexpect focus == \"board.d16\"\n"
                         "key Space up\nwait-until board.m16.frame == 2 3000\n"
                         // released, it scans no more
                         "wait-until gate == open 3000\nwait 5000\n"
                         "expect focus == \"board.m16.Symbol66_257.pt3\"\n"
                         // a short press taps at once
                         "focus-to board.m16.Down_btn\nkey Space\nexpect board.m16.frame == 1\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(KeyPlay, LeavingTheFrontLetsGoOfTheSwitchWithoutATap) {
  // Going to the background ends the hold, so the focus does not scan on in the five seconds
  // after. A tap on walk_btn would open the walkthrough offer, so a hidden watch_vid shows that
  // neither the interruption nor the late release tapped it.
  testing::ScriptRun run = testing::runScript(std::string(kInFirstRoom) +
                                              "key Space down\nexpect focus == \"walk_btn\"\nbackground\n"
                                              "foreground\nwait 5000\nexpect focus == \"walk_btn\"\n"
                                              // the release that comes late taps nothing
                                              "key Space up\nwait 500\nexpect watch_vid.visible == false\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(KeyPlay, DigitsTapTheStripsShownItemsAndThePageKeysPageIt) {
  // Item 59 is the only one held, so key 2 finds no second item, while key 1 selects it, which
  // frame 2 shows. Escape undoes the selection. PageDown moves the content by 390 and item 59 out
  // of what is shown, so key 1 then taps nothing until PageUp brings it back.
  testing::ScriptRun run = testing::runScript(kHallWith59 +
                                              // nothing focused: a digit taps, and shows no ring
                                              "key 2\nexpect item 59.frame == 1\n"
                                              "key 1\nexpect item 59.frame == 2\nexpect focus == none\n"
                                              "key Escape\nexpect item 59.frame == 1\n"
                                              "key PageDown\nexpect gate == closed\nwait 600\n"
                                              "expect pannals.content.y == -390\n"
                                              "key 1\nexpect item 59.frame == 1\n"
                                              "key PageUp\nwait 600\nexpect pannals.content.y == 0\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(KeyPlay, TheRingLiesOnTheOverlayAloneAndTheHookHearsEachNewFocus) {
  Driver driver;
  ASSERT_EQ(testing::runScript(driver, std::string(kInFirstRoom) + "dump tree\n").exit, 0);
  std::vector<std::string> heard;
  driver.app()->session().context().keys().onFocusChange = [&heard](const Clip* c) {
    // A null clip means that nothing is focused and is written down as none.
    heard.push_back(c ? tapPathOf(*c) : "none");
  };
  // Dumped in a run of its own, so its output can be compared whole with that of the keyed run,
  // which prints one tree as well.
  testing::ScriptRun before = testing::runScript(driver, "dump tree\n");
  testing::ScriptRun keyed = testing::runScript(driver, "key Tab\nkey Tab\nkey Shift+Tab\ndump tree\n");
  ASSERT_EQ(keyed.exit, 0) << keyed.err;
  EXPECT_EQ(before.out, keyed.out);
  // Three keys give three calls, one for each change, and coming back to walk_btn counts again.
  EXPECT_EQ(heard, (std::vector<std::string>{"walk_btn", "menubtn", "walk_btn"}));
  Stage& stage = driver.app()->session().stage();
  // Both asserts must come before back(), which is undefined on an empty list. The ring is
  // expected as the last of the overlay's children.
  ASSERT_TRUE(stage.hasOverlay());
  ASSERT_FALSE(stage.overlay().children().empty());
  const Clip& ring = *stage.overlay().children().back();
  EXPECT_TRUE(FocusRing::isRing(ring));
  // A point one unit inside the ring's corner must hit something else or nothing: if the ring took
  // hits, it could catch the tap meant for the control it surrounds.
  EXPECT_EQ(stage.hitTest(stage.stageBounds(ring).x + 1, stage.stageBounds(ring).y + 1) == &ring, false);
}

std::string walkthrough() {
  std::ifstream file(std::string(ER_SOURCE_DIR) + "/tests/scripts/walkthrough.er");
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
  // string.
  EXPECT_TRUE(file);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The last use in the front door's view ends the game: the view and the focused place go with the room,
// and the focus comes back on the final page.
TEST(KeyPlay, TheFocusComesBackOnAScreenThatTookItsLevelAway) {
  // Must match the walkthrough's own line to the character, newline included. The cut falls right
  // after it and keeps the wait itself, so the added check runs on the final page.
  const std::string whole = walkthrough(), end = "wait-until root.label == \"finalpages\" 10000\n";
  size_t at = whole.find(end);
  ASSERT_NE(at, std::string::npos);
  testing::ScriptRun run = testing::runScript(
      whole.substr(0, at + end.size()) + "expect focus == \"again_btn\"\n", {.byKeys = true});
  EXPECT_EQ(run.exit, 0) << run.err;
}

// The whole walkthrough by keys saves what the walkthrough by touch saves, byte for byte.
TEST(KeyPlay, TheWalkthroughByKeysSavesWhatItSavesByTouch) {
  const std::string script = walkthrough() + "quit\n";
  auto saved = [&](bool byKeys) {
    // With fileStore the save is a real file in the driver's data folder, which is asked of the
    // driver and read while the driver is alive.
    Driver driver({.byKeys = byKeys, .fileStore = true});
    testing::ScriptRun run = testing::runScript(driver, script);
    EXPECT_EQ(run.exit, 0) << run.err;
    // Binary mode keeps the bytes as written on any platform. A file that is not there reads as
    // empty.
    std::ifstream save(driver.dataFolder() / "morvath31kel.json", std::ios::binary);
    std::stringstream bytes;
    bytes << save.rdbuf();
    return bytes.str();
  };
  std::string touched = saved(false);
  // Without this, two runs that saved nothing would compare equal and pass.
  EXPECT_FALSE(touched.empty());
  EXPECT_EQ(saved(true), touched);
}

}  // namespace
}  // namespace er
