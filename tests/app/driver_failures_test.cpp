// A failing line stops the script with exit 1 and a message naming the line and what was found.
#include <gtest/gtest.h>

#include "tests/app/driver_harness.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::kOnPlayPage;

// One script that must fail at a known line. A non-empty setup has to end in a newline, because
// the failing line is appended directly to it and the expected line number is worked out from the
// newlines it holds.
struct FailingLine {
  const char* name;
  const char* setup;  // lines that run before the failing one
  const char* line;
  const char* found;  // a part of the message
};

const FailingLine kFailingLines[] = {
    // commands the driver does not know or cannot read
    {"UnknownCommand", "", "fly away", "unknown command \"fly\""},
    {"MissingArgument", "", "tap-at 10", "usage: tap-at X Y"},
    {"ExtraArgument", "", "wait 10 20", "usage: wait MS"},
    {"TimeNotANumber", "", "wait soon", "found \"soon\""},
    {"WaitPastTheLongest", kInFirstRoom, "wait 999999999999999",
     "longer than the longest wait, 1000000000 ms"},
    {"WaitUntilPastTheLongest", "", "wait-until root.frame == 98 9999999999", "longer than the longest wait"},
    {"NetworkState", "", "network maybe", "usage: network off|on"},
    {"DumpWhat", "", "dump everything", "usage: dump state|tree|store|log"},
    {"ShotNotPng", "", "shot stage.jpg", "shot writes a PNG file"},
    {"ShotNowhere", "", "shot /nonexistent-folder/stage.png", "cannot write /nonexistent-folder/stage.png"},
    // paths
    {"MissingChild", kOnPlayPage, "tap play_btn.label_part", "root.play_btn has no child \"label_part\""},
    {"MissingFirstPart", kOnPlayPage, "tap pannals.content.md5", "root has no child \"pannals\""},
    {"MissingMiddlePart", kInFirstRoom, "tap pannals.contents.md5", "root.pannals has no child \"contents\""},
    {"NoClipOfClass", kOnPlayPage, "tap @Symbol60_201.mc1", "no clip of class Symbol60_201 on stage"},
    {"TooFewOfClass", kOnPlayPage, "tap @PlayButton#2", "only 1 clip of class PlayButton on stage"},
    {"CountPastAnyNumber", kOnPlayPage, "release @Ads#99999999999999999999",
     "@Class#N needs a count of 1 or more"},
    {"ItemWithoutNumber", kInFirstRoom, "tap item five", "item needs an item number"},
    {"HiddenClip", kOnPlayPage, "tap popUp", "popUp has no visible area (it or a holder is hidden)"},
    {"OffStageClip", kInFirstRoom, "tap menubg.rateBtn",
     "menubg.rateBtn has no visible area (it lies off stage"},
    {"PropertyOfMissingClip", kOnPlayPage, "expect LoadMC.frame == 1", "root has no child \"LoadMC\""},
    // expectations
    {"FailedExpect", kOnPlayPage, "expect play_btn.frame == 3", "play_btn.frame is 1"},
    {"TextIsNoNumber", kInFirstRoom, "expect tmt.timer_txt.text == 0", "tmt.timer_txt.text is \"00:00\""},
    {"FailedListExpect", "", "expect MyVar.MArr3 == [\"\", 2]", "MyVar.MArr3 is [\"\",1]"},
    {"OrderOnText", "", "expect MyVar.ZoomCount < 1", "MyVar.ZoomCount is \"\" (< compares numbers only)"},
    {"UnknownField", "", "expect MyVar.Score == 0", "MyVar has no field \"Score\""},
    {"UnknownRootField", "", "expect Ads.Score == 0", "Ads has no field \"Score\""},
    {"IndexOfNumber", "", "expect MyVar.total[1] == 0", "MyVar.total[1]: not a list (it is 63)"},
    {"UnknownOperator", "", "expect MyVar.total = 63", "unknown operator \"=\""},
    {"UnknownProperty", kOnPlayPage, "expect play_btn.width == 1", "unknown clip property \"width\""},
    {"UnknownReading", "", "expect sound.volume == 1", "unknown reading \"sound.volume\""},
    {"NoRightSide", "", "expect MyVar.total ==", "a value expected on the right side"},
    {"BadRightSide", "", "expect MyVar.total == sixty", "found \"sixty\""},
    {"TrailingWords", "", "expect MyVar.total == 63 items", "unexpected \"items\" after the expression"},
    {"OpenText", "", "expect Ads.Rstr == \"f1", "a text without its closing quote"},
    {"OpenList", "", "expect MyVar.array == [1, 2", "a list without its closing ]"},
    {"WaitUntilNeverTrue", "", "wait-until root.label == \"finalpages\" 2000",
     "root.label is \"loader\" after 2000 ms"},
    {"WaitUntilBadLimit", "", "wait-until root.frame == 2 soon", "a time limit in whole milliseconds"},
    // the inventory and the app's life
    {"SelectNotHeld", kInFirstRoom, "select 5", "MyVar.array is []"},
    {"SelectNotANumber", kInFirstRoom, "select five", "select takes an item number"},
    {"CommandAfterKill", "kill\n", "wait 10",
     "the app has ended (killed at line 2); only relaunch may follow"},
    {"CommandAfterQuit", "quit\n", "expect root.frame == 1", "the app has ended (quit at line 2)"},
    {"RelaunchWhileRunning", "", "relaunch", "quit or kill it before relaunch"},
    // play by keys
    {"UnknownKey", kInFirstRoom, "key F5", "unknown key \"F5\" (one of Escape, Tab, Shift+Tab"},
    {"KeyNeitherDownNorUp", kInFirstRoom, "key Space sideways", "usage: key NAME [down|up]"},
    {"FocusToMissingClip", kInFirstRoom, "focus-to board.m99", "root.board has no child \"m99\""},
    {"FocusToWhatNoTabReaches", kInFirstRoom, "focus-to board",
     "a full round of Tab went through walk_btn, menubtn, board.d16"},
    {"FocusToHiddenClip", kInFirstRoom, "focus-to popUp",
     "board.d14, Left_btn, pannals.Down_Arr, pannals.Up_Arr (17)"},
    {"FocusWithNothingToTab", "", "focus-to root", "Tab focuses nothing here"},
    // the save a launch finds
    {"SeedWhileRunning", "wait 10\n", "store-seed {\"lastFrame\": 5}", "after quit or kill"},
    {"SeedNotJson", "", "store-seed {\"lastFrame\": 5", "the seed is not a save the store can hold"},
    {"SeedNotAnObject", "", "store-seed [1, 2]", "the seed is not a save the store can hold"},
    {"SeedWithoutJson", "", "store-seed", "usage: store-seed {JSON}"},
    {"SeedFileMissing", "", "store-seed-file no-such-save.json", "no file \"no-such-save.json\""},
    {"SeedFileAbsolute", "", "store-seed-file /etc/passwd", "a path inside the script's folder"},
    {"SeedFileAbove", "", "store-seed-file fixtures/../../save.json", "a path inside the script's folder"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailingLine. A failed test then shows the script line instead of the raw bytes of the struct.
void PrintTo(const FailingLine& c, std::ostream* os) { *os << c.line; }

// Holds no state of its own; it exists to carry the row as the test parameter.
class DriverFailure : public ::testing::TestWithParam<FailingLine> {};

// Counts newline characters, each comparison adding 0 or 1. Text after the last newline is not
// counted: "kill\n" gives 1 and an empty setup gives 0.
int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Wraps the row's line between its setup and an expectation that cannot hold, then checks three
// things about the report: it opens with the right line number and text, it contains the row's
// finding, and it does not mention the closing expectation.
TEST_P(DriverFailure, NamesTheLineAndWhatWasFound) {
  const FailingLine& c = GetParam();
  // Copied into a std::string so that the + below joins text; two plain character pointers could
  // not be added.
  std::string setup = c.setup;
  // A comment line first: line numbers count every line of the file.
  std::string script = "# setup\n" + setup + c.line + "\nexpect root.frame == 99\n";
  testing::ScriptRun run = testing::runScript(script);
  EXPECT_EQ(run.exit, 1);
  std::string header = "line " + std::to_string(lineCount(setup) + 2) + ": " + c.line + "\n";
  // A position of 0 demands that the report starts with the header, so nothing may be printed to
  // the error text before it. The finding is looked for anywhere, which leaves the wording around
  // it free to change.
  EXPECT_EQ(run.err.find(header), 0u) << run.err;
  EXPECT_NE(run.err.find(c.found), std::string::npos) << run.err;
  // The script stops at the failing line: the impossible last line never ran.
  EXPECT_EQ(run.err.find("root.frame == 99"), std::string::npos) << run.err;
}

// Makes one test per row, named after it, so a single failing line can be picked out with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Lines, DriverFailure, ::testing::ValuesIn(kFailingLines),
                         [](const ::testing::TestParamInfo<FailingLine>& info) { return info.param.name; });

TEST(DriverFailureReport, ShowsExpectedAndFoundOnTheirOwnLines) {
  testing::ScriptRun run =
      testing::runScript(std::string(kOnPlayPage) + "expect play_btn.visible == false\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err,
            "line 2: expect play_btn.visible == false\n"
            "  expected: play_btn.visible == false\n"
            "  found: play_btn.visible is true\n");
}

// A condition that never comes true must use up its full limit before it is reported, and the
// report must name that limit.
TEST(DriverFailureReport, AFailedWaitUntilHasWaitedItsWholeLimit) {
  // The driver is created here rather than left to runScript, because the stage clock is read from
  // it after the script has failed.
  Driver driver;
  testing::ScriptRun run =
      testing::runScript(driver, "wait 10\nwait-until root.label == \"finalpages\" 1500\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("  expected: root.label == \"finalpages\" within 1500 ms\n"), std::string::npos)
      << run.err;
  // A failed line must leave the app running, unlike quit or kill, after which app() is null. The
  // assertion also stops the test before the next line would follow a null pointer.
  ASSERT_NE(driver.app(), nullptr);
  // The stage clock has counted both waits from 0: 10 ms for the plain wait and 1500 ms for the
  // limit make 1510. The match is exact, so a wait that gave up early or ran on to a later frame
  // would fail here.
  EXPECT_EQ(driver.app()->session().stage().now(), 1510);
}

}  // namespace
}  // namespace er
