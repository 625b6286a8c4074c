// The six-stage tool in the first room's view 15: item 62 placed, item 63 applied at six spots in turn
// and spent at the sixth, item 56 taken from the last frame; every stage stored at its tap, so a view
// built again resumes at the first stage still open.
#include <string>

#include "puzzles/six_stage_table.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er {
namespace {

using testing::PuzzleGame;

const std::string kTool = "board.m15.Symbol67copy2_212";

std::string expectFrame(int frame) { return "expect " + kTool + ".frame == " + std::to_string(frame) + "\n"; }

// The frame a tool built with `done` stages behind it rests on.
int restAfter(size_t done) { return done < kToolStages.size() ? kToolStages[done].rest : kToolLastFrame; }

void openTool(PuzzleGame& g) {
  g.my().MArr1 = {"", 15};
  g.enter("main");
  ASSERT_TRUE(g.play("tap board.d15\nexpect board.m15.frame == 2\n"));
}

// One stage as the player plays it: the tool still selected from the stage before, a tap on the spot,
// the animation with the gate closed, and the next rest frame with the gate open again.
std::string playStage(size_t s) {
  const ToolStage& st = kToolStages[s];
  const bool last = s + 1 == kToolStages.size();
  std::string lines = "select 63\nexpect item 63.frame == 2\nexpect " + kTool + "." + st.spot +
                      ".button == true\ntap " + kTool + "." + st.spot + "\n" + "expect MyVar.openArr[" +
                      std::to_string(st.entry) + "] == 0\nexpect gate == closed\n";
  lines += last ? "expect MyVar.array == []\n" : "expect item 63.alpha == 0\nexpect MyVar.array == [63]\n";
  lines += "wait-until " + kTool + ".frame == " + std::to_string(restAfter(s + 1)) +
           " 3000\nexpect gate == open\n";
  if (!last) lines += "expect item 63.alpha == 1\nexpect item 63.frame == 2\n";
  return lines;
}

TEST(SixStageTool, FuelThenSixStagesWithTheToolKeptUntilTheSixthThenTheReward) {
  PuzzleGame g;
  g.hold({63, 62});
  ASSERT_NO_FATAL_FAILURE(openTool(g));
  ASSERT_TRUE(g.play(expectFrame(1) + "expect " + kTool + ".d2.alpha == 0\nselect 62\ntap " + kTool +
                     ".mc1\nexpect MyVar.HitArr[62] == 0\nexpect gate == closed\nexpect MyVar.array == [63]\n"
                     "wait-until gate == open 2000\n" +
                     expectFrame(kToolStages[0].rest)));
  for (size_t s = 0; s < kToolStages.size(); ++s) {
    SCOPED_TRACE("stage " + std::to_string(s + 1));
    ASSERT_TRUE(g.play(playStage(s)));
  }
  ASSERT_TRUE(g.play("expect " + kTool + ".pt2.visible == true\ntap " + kTool +
                     ".pt2\nexpect MyVar.ObjArr[56] == 0\nwait-until gate == open 2000\n"
                     "expect MyVar.array == [56]\nexpect MyVar.MArr1 == [\"\"]\n"));
}

TEST(SixStageTool, ASpotTappedWithoutTheRightItemSelectedDoesNothing) {
  PuzzleGame g;
  g.hold({5, 63, 62});
  ASSERT_NO_FATAL_FAILURE(openTool(g));
  // the fuel cap refuses the tool, nothing selected and another item
  ASSERT_TRUE(g.play("select 63\ntap " + kTool + ".mc1\ntap item 63\ntap " + kTool + ".mc1\nselect 5\ntap " +
                     kTool + ".mc1\nwait 500\n" + expectFrame(1) +
                     "expect MyVar.HitArr[62] == 1\nexpect gate == open\n" + "select 62\ntap " + kTool +
                     ".mc1\nwait-until gate == open 2000\n"));
  // the first stage spot refuses the fuel's neighbour and an empty hand
  const std::string spot = kTool + "." + kToolStages[0].spot;
  ASSERT_TRUE(g.play("select 5\ntap " + spot + "\ntap item 5\ntap " + spot + "\nwait 500\n" +
                     expectFrame(kToolStages[0].rest) +
                     "expect MyVar.openArr[20] == 20\nexpect gate == open\n" +
                     "expect MyVar.array == [5, 63]\n"));
}

TEST(SixStageTool, ClosedBetweenTheThirdAndFourthStagesItReopensOnA6) {
  PuzzleGame g;
  g.hold({63, 62});
  ASSERT_NO_FATAL_FAILURE(openTool(g));
  std::string stages = "select 62\ntap " + kTool + ".mc1\nwait-until gate == open 2000\n";
  for (size_t s = 0; s < 3; ++s) stages += playStage(s);
  ASSERT_TRUE(g.play(stages + "tap board.m15.Down_btn\nexpect board.m15.frame == 1\ntap board.d15\n" +
                     "expect " + kTool + ".label == \"a6\"\n" + expectFrame(kToolStages[3].rest) + "expect " +
                     kTool + ".mc5.button == true\n" + playStage(3)));
}

// The record alone decides where a new tool rests: each rest frame's test sends it on to the next.
TEST(SixStageTool, BuiltFromTheRecordItRestsOnTheFirstStageStillOpen) {
  for (size_t done = 0; done <= kToolStages.size(); ++done) {
    for (bool rewardTaken : {false, true}) {
      if (rewardTaken && done < kToolStages.size()) continue;
      SCOPED_TRACE("stages done: " + std::to_string(done) + (rewardTaken ? ", reward taken" : ""));
      PuzzleGame g;
      put(g.my().HitArr, kToolFuelItem, 0);
      for (size_t s = 0; s < done; ++s) put(g.my().openArr, kToolStages[s].entry, 0);
      if (rewardTaken) put(g.my().ObjArr, kToolReward, 0);
      ASSERT_NO_FATAL_FAILURE(openTool(g));
      std::string lines = expectFrame(restAfter(done));
      if (done < kToolStages.size())
        lines += "expect " + kTool + "." + kToolStages[done].spot + ".button == true\n";
      else
        lines += "expect " + kTool + ".pt2.visible == " + (rewardTaken ? "false" : "true") + "\n";
      ASSERT_TRUE(g.play(lines));
    }
  }
}

TEST(SixStageTool, TheRewardWaitsWhileTheStripIsFull) {
  PuzzleGame g;
  put(g.my().HitArr, kToolFuelItem, 0);
  for (const ToolStage& s : kToolStages) put(g.my().openArr, s.entry, 0);
  g.hold({5});
  g.my().INVCount = 0;
  ASSERT_NO_FATAL_FAILURE(openTool(g));
  ASSERT_TRUE(g.play("tap " + kTool + ".pt2\nwait 500\nexpect MyVar.ObjArr[56] == 1\nexpect " + kTool +
                     ".pt2.visible == true\nexpect MyVar.MArr1 == [\"\", 15]\n"));
  g.my().INVCount = 100;
  ASSERT_TRUE(g.play("tap " + kTool + ".pt2\nwait-until gate == open 2000\nexpect MyVar.array == [56, 5]\n"));
}

// Solved and saved at the background, the game dies; the continue shows the tool on its last frame.
TEST(SixStageTool, AfterKillAndContinueTheDoneToolShowsItsRewardOrNothing) {
  PuzzleGame g;
  put(g.my().HitArr, kToolFuelItem, 0);
  for (size_t s = 0; s < 5; ++s) put(g.my().openArr, kToolStages[s].entry, 0);
  g.hold({63});
  ASSERT_NO_FATAL_FAILURE(openTool(g));
  const std::string relaunch =
      "tap board.m15.Down_btn\nbackground\nkill\nrelaunch\nwait-until root.label == \"playpage\" 20000\n"
      "tap loadbtn\nexpect root.label == \"main\"\n";
  ASSERT_TRUE(g.play(playStage(5) + relaunch + "tap board.d15\n" + expectFrame(kToolLastFrame) + "expect " +
                     kTool + ".pt2.visible == true\ntap " + kTool + ".pt2\nwait-until gate == open 2000\n" +
                     relaunch));
  // view 15 left the list with the take (the hall's other views stay): its zoom button is gone
  ASSERT_TRUE(
      g.play("expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 16, 17, 20]\nexpect board.d15.frame == 2\n"
             "expect MyVar.array == [56]\n"));
}

}  // namespace
}  // namespace er
