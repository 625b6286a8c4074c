// Crafted store files, each one line, played as a player would: launch on the file, look at the play
// page, continue when offered and play on a little. Each row is a file that once hung the game, overflowed
// a number, put an impossible id in the strip or soft-locked a room.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/explore/playthrough.h"
#include "tests/app/driver_harness.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using testing::kOnPlayPage;
using testing::runScript;

constexpr char kDamagedNote[] = "The saved game could not be read and was kept aside.";

constexpr char kHeldNotTaken[] = R"({"lastFrame": 4, "array": [59]})";
constexpr char kPieceWithoutCount[] = R"({"lastFrame": 4, "array": [29], "WhiteArr": ["", 1, 1, 0]})";
constexpr char kCloseUpNoFrameHas[] =
    R"({"lastFrame": 4, "array": [62], "ObjArr": ["", 1], "InwArr": ["", 40, 57, 25, 32, 59, 62]})";
constexpr char kMemberNoBoardHas[] = R"({"lastFrame": 4, "MArr1": ["", 99]})";

struct CraftedRow {
  const char* label;
  const char* file;
  bool continues;      // the play page offers continue, and the file stays where it is
  const char* expect;  // driver lines after the continue (or on the play page when none is offered)
};

const CraftedRow kRows[] = {
    // The inventory walked ids 1 to `total`, one stand-in clip per id past 63.
    {"total far past the items", R"({"lastFrame": 5, "total": 2147483647})", true,
     "expect MyVar.total == 63\n"},
    // The clock's score step overflowed.
    {"score at the largest whole number", R"({"lastFrame": 5, "score": 2147483647})", true,
     "wait 3000\nexpect Ads.score < 100\n"},
    {"score below zero", R"({"lastFrame": 5, "score": -5, "timerunss": -1})", true,
     "expect Ads.score <= 7\nexpect Ads.timerunss <= 1\n"},
    // Floats converted to integers out of range.
    {"a scene number no int holds", R"({"lastFrame": 1e10})", false, ""},
    {"an item id no int holds", R"({"lastFrame": 5, "array": [1e10]})", true,
     "expect MyVar.array.length == 0\n"},
    {"a countdown no int holds", R"({"lastFrame": 5, "timeCnt": 1e308})", true,
     "wait 2000\nexpect Ads.timeCnt <= 300\n"},
    // Ids outside 1 to 63 and repeated ids entered the strip.
    {"ids outside the items", R"({"lastFrame": 5, "array": [0, 64, -1, 5]})", true,
     "expect MyVar.array == [5]\nexpect Ads.array == [5]\n"},
    {"an id twice", R"({"lastFrame": 5, "array": [5, 5]})", true, "expect MyVar.array == [5]\n"},
    // The open view named a view the board does not have: both arrows hid over no view, and later no
    // view of the room ever opened again.
    {"an open view no board has", R"({"lastFrame": 4, "TopCount": 99, "MArr1": ["", 99]})", true,
     "expect MyVar.HitClip == false\nexpect Left_btn.visible == true\n"},
    {"the board's last view open", R"({"lastFrame": 4, "TopCount": 21, "MArr1": ["", 21, 4]})", true,
     "expect MyVar.TopCount == 21\nexpect Left_btn.visible == false\n"},
    // Wrong shapes fall back to the default of that key only.
    {"a number for a list, a list for a number",
     R"({"lastFrame": 5, "ObjArr": 3, "score": [1], "HitClip": 1})", true,
     "expect MyVar.ObjArr.length == 121\nexpect Ads.score < 100\nexpect MyVar.HitClip == false\n"},
    // Found by fuzzing: a placeholder that is not "" stood at index 0 of a flag list.
    {"a flag list without its placeholder", R"({"lastFrame": 5, "openArr": [".", 1, 2, 0], "HitArr": []})",
     true, "expect MyVar.openArr == [\"\", 1, 2, 0]\nexpect MyVar.HitArr.length == 121\n"},
    // Keys each sound on their own, together a game no play leaves: mended from the fields that decide,
    // or kept aside where two readings remain (a take that never happened or an item lost, a use made
    // or undone).
    // The pickup of the held item was still pending, and taking it again put it twice in the strip.
    {"an item held but not taken", kHeldNotTaken, true,
     "expect MyVar.ObjArr[59] == 0\nexpect MyVar.array == [59]\nexpect Ads.array == [59]\n"},
    {"an item spent with its pickup pending", R"({"lastFrame": 4, "HitArr": ["", 1, 1, 1, 1, 1, 1, 0]})",
     true, "expect MyVar.ObjArr[7] == 0\nexpect MyVar.array == []\n"},
    {"an item taken, neither held nor spent", R"({"lastFrame": 4, "ObjArr": ["", 1, 1, 1, 1, 1, 1, 0]})",
     false, ""},
    {"an item held and spent", R"({"lastFrame": 4, "array": [7], "HitArr": ["", 1, 1, 1, 1, 1, 1, 0]})",
     false, ""},
    {"an item no play gives", R"({"lastFrame": 4, "array": [3, 5]})", true, "expect MyVar.array == [5]\n"},
    // With nothing taken, used or solved on record, the use that gave item 6 reads as undone while the
    // screwdriver it took is gone.
    {"an item a use gives, with no takes, uses or solutions",
     R"({"lastFrame": 4, "array": [6], "MArr1": ["", 4]})", false, ""},
    // With no count the taken white piece left the strip for good.
    {"a white piece taken with no count", kPieceWithoutCount, true,
     "expect MyVar.WhiteCount == 1\nexpect MyVar.array == [29]\nselect 29\n"},
    {"a count with no piece taken", R"({"lastFrame": 4, "array": [22, 5], "BlackCount": 2})", true,
     "expect MyVar.BlackCount == 0\nexpect MyVar.array == [5]\n"},
    {"a piece placed that was never taken", R"({"lastFrame": 4, "WhiteArr": ["", 1, 1, 1, 1, 1, 1, 0]})",
     false, ""},
    // Selecting the item opened a close-up frame the overlay does not have.
    {"a close-up for an item the overlay does not show", kCloseUpNoFrameHas, true,
     "expect MyVar.InwArr == [\"\", 40, 57, 25, 32, 59]\nselect 62\n"},
    // Trimmed to [""], no view of the hall opened again, the way out among them.
    {"a member no board has", kMemberNoBoardHas, true,
     "expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 15, 16, 17, 20]\ntap board.d20\nwait 1000\n"
     "expect MyVar.TopCount == 20\n"},
    {"a clock text that is a list", R"({"lastFrame": 5, "min": [[1]], "sec": 7})", true,
     "wait 1000\nexpect Ads.min == \"00\"\n"},
    {"a member that holds an object", R"({"lastFrame": 5, "sec": {"a": 1}})", false, ""},
    {"a scene that is no scene", R"({"lastFrame": 15})", false, ""},
    {"a scene that is a text", R"({"lastFrame": "main"})", false, ""},
    {"a fraction of a scene", R"({"lastFrame": 4.5})", false, ""},
};

TEST(CraftedStore, NeverCrashesNeverReachesAnImpossibleStateAndKeepsAnUnusableFileAside) {
  for (const CraftedRow& row : kRows) {
    SCOPED_TRACE(row.label);
    testing::TempFolder folder;
    const fs::path file = folder.path() / "morvath31kel.json";
    std::ofstream(file) << row.file << "\n";
    Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
    std::string script = kOnPlayPage;
    if (row.continues) {
      script += "expect loadbtn.frame == 2\nexpect savenote.text == \"\"\ntap loadbtn\nwait 1000\n";
      script += row.expect;
      // A room of the saved game plays on: the strip is sound and no content error was met.
      script += "tap-at 400 240\nwait 2000\n";
    } else {
      script += "expect loadbtn.frame == 1\nexpect savenote.text == \"" + std::string(kDamagedNote) + "\"\n";
      script += row.expect;
    }
    testing::ScriptRun r = runScript(driver, script);
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    ASSERT_NE(driver.app(), nullptr);
    EXPECT_TRUE(driver.app()->session().stage().errors().empty())
        << driver.app()->session().stage().errors().front();
    EXPECT_EQ(fs::exists(folder.path() / "morvath31kel.json.damaged-1"), !row.continues);
  }
}

// Mended, each of them is a game a player can still finish.
TEST(CraftedStore, AMendedGameCanBeFinished) {
  for (const char* save : {kHeldNotTaken, kPieceWithoutCount, kCloseUpNoFrameHas, kMemberNoBoardHas}) {
    SCOPED_TRACE(save);
    explore::RunReport r = explore::playthrough({.seed = 3, .save = save});
    EXPECT_TRUE(r.finished) << r.failure;
  }
}

// The fuzzing of saves counts a save kept aside as no fault: the explorer must tell it from a failed run.
TEST(CraftedStore, ASaveKeptAsideIsNoRunAndNoFailureOfTheExplorer) {
  explore::RunReport r = explore::playthrough(
      {.save = R"({"lastFrame": 4, "array": [7], "HitArr": ["", 1, 1, 1, 1, 1, 1, 0]})"});
  EXPECT_FALSE(r.finished);
  EXPECT_TRUE(r.saveRefused) << r.failure;
  EXPECT_EQ(r.actions, 0);
}

TEST(CraftedStore, TheNoteIsSaidOnceAndAFreshGameSavesBesideTheKeptFile) {
  testing::TempFolder folder;
  std::ofstream(folder.path() / "morvath31kel.json") << R"({"lastFrame": 1e10})";
  Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
  testing::ScriptRun r = runScript(
      driver, std::string(kOnPlayPage) + "tap play_btn\ntap next_btn\nbackground\nquit\nrelaunch\n" +
                  kOnPlayPage + "expect loadbtn.frame == 2\nexpect savenote.text == \"\"\n");
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  std::ifstream kept(folder.path() / "morvath31kel.json.damaged-1");
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, R"({"lastFrame": 1e10})");
}

}  // namespace
}  // namespace er
