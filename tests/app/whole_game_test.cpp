// The whole game of tests/scripts/walkthrough.er, played with every tap checked to land on the clip it
// names, and played again with the app sent away and killed in the middle of its longest chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/clip_path.h"
#include "app/session.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> walkthrough() {
  std::ifstream file(fs::path(ER_SOURCE_DIR) / "tests" / "scripts" / "walkthrough.er");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "tap X -> hit root.board.m3.Symbol60_201.mc1 (Class)" lands on `target` when the hit clip is the
// target or lies inside it.
bool landsOn(const std::string& entry, const std::string& target) {
  const std::string marker = " -> hit " + target;
  size_t at = entry.find(marker);
  if (at == std::string::npos) return false;
  char next = entry[at + marker.size()];
  return next == ' ' || next == '.';
}

// Runs the lines one by one; a `tap PATH` must hit the clip PATH names at that moment, not merely
// something lying above it that reacts instead.
void playLandingEveryTap(const std::vector<std::string>& lines) {
  Driver driver;
  std::ostringstream out, err;
  driver.setOutput(out, err);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int n = int(i) + 1;
    std::string target;
    if (line.rfind("tap ", 0) == 0 && driver.app()) {
      ClipLookup found = findClip(driver.app()->session().stage().root(), line.substr(4));
      if (found.clip) target = pathOf(*found.clip);
    }
    const size_t hitsBefore = driver.hitLog().size();
    ASSERT_TRUE(driver.execute(line, n)) << err.str();
    if (target.empty()) continue;
    ASSERT_EQ(driver.hitLog().size(), hitsBefore + 1) << "line " << n << ": " << line;
    EXPECT_TRUE(landsOn(driver.hitLog().back(), target))
        << "line " << n << ": " << line << "\n  " << driver.hitLog().back();
  }
  // content errors (a missing child, a frame past the end) are reported, not fatal: none may occur
  EXPECT_EQ(err.str(), "");
}

TEST(WholeGame, EveryTapOfTheWalkthroughLandsOnTheClipItNames) {
  const std::vector<std::string> lines = walkthrough();
  ASSERT_FALSE(lines.empty());
  playLandingEveryTap(lines);
}

// Where the game is left: after the first line equal to `after`, the player sends the app away and
// brings it back, then sends it away again and it is killed; relaunched, the player continues and
// finds the game where it was, then does what a new run needs (a selection is not saved) and plays on.
struct Interruption {
  const char* after;
  const char* scene;
  const char* kept;          // checks that hold both after the return and after the continue
  const char* rebuilt = "";  // checks that hold once the scene is built again from the save
  const char* resume = "";   // the player's moves back into the chain after the continue
};

const Interruption kInterruptions[] = {
    // the six-stage tool, three of its six turns done, the drill still held
    {.after = "wait-until board.m15.Symbol67copy2_212.label == \"a6\" 3000",
     .scene = "main",
     .kept = "expect board.m15.frame == 2\n"
             "expect board.m15.Symbol67copy2_212.label == \"a6\"\n"
             "expect MyVar.openArr[22] == 0\n"
             "expect MyVar.openArr[23] == 23\n"
             "expect MyVar.array == [51, 42, 63, 30, 59, 47, 29]\n"
             "expect Left_btn.visible == false\n",
     .resume = "select 63\n"},
    // item 56 used in the mover: its eight views are members, the mover and its cover gone
    {.after = "expect MyVar.MArr2 == [\"\", 3, 4, 5, 6, 9, 10, 11, 12]",
     .scene = "f1",
     .kept = "expect MyVar.HitArr[56] == 0\n"
             "expect MyVar.MArr2 == [\"\", 3, 4, 5, 6, 9, 10, 11, 12]\n"
             "expect board.nc.visible == false\n"
             "expect board.d3.frame == 1\n"
             "expect @Symbol374_871.mc.button == true\n"
             "expect MyVar.array == [51, 42, 30, 59, 47, 29]\n",
     .rebuilt = "expect board.fish.visible == false\n"},
    // the chest of five, three of its items in: the rest still asked for in their order
    {.after = "expect MyVar.HitArr[16] == 0",
     .scene = "f6",
     .kept = "expect MyVar.HitArr[37] == 0\n"
             "expect MyVar.HitArr[35] == 1\n"
             "expect MyVar.array == [38, 61, 35, 39]\n",
     .resume = "tap Symbol95_1010.rc\n"
               "expect Symbol95_1010.frame == 2\n"
               "expect Symbol95_1010.Symbol96_1013.s3.alpha == 1\n"
               "expect Symbol95_1010.Symbol96_1013.s4.alpha == 0\n"},
};

std::string leftAndContinued(const Interruption& at) {
  const std::string label = std::string("expect root.label == \"") + at.scene + "\"\n";
  return std::string("background\nforeground\nwait 1000\n") + label + at.kept + "expect gate == open\n" +
         "background\nkill\nrelaunch\n" + testing::kOnPlayPage + "expect loadbtn.frame == 2\ntap loadbtn\n" +
         label + at.kept + at.rebuilt + "expect gate == open\n" + at.resume;
}

TEST(WholeGame, LeftAndKilledInTheMiddleOfThreeChainsItContinuesToTheFinalPage) {
  std::vector<std::string> lines = walkthrough();
  ASSERT_FALSE(lines.empty());
  for (const Interruption& at : kInterruptions) {
    auto it = std::find(lines.begin(), lines.end(), at.after);
    ASSERT_NE(it, lines.end()) << at.after;
    std::vector<std::string> inserted = linesOf(leftAndContinued(at));
    lines.insert(it + 1, inserted.begin(), inserted.end());
  }
  playLandingEveryTap(lines);
}

}  // namespace
}  // namespace er
