// The explorer solves a face as a player who read its clue: from the tables the clue pictures are drawn
// from, step by step through the driver, until the puzzle is done.
#include "app/explore/puzzle_solutions.h"

#include <gtest/gtest.h>

#include "tests/content/crafted_save.h"

namespace er::testing {
namespace {

// Plays the face's solution steps through the driver; returns the steps taken.
int solve(CraftedSave& save, std::string* log) {
  int steps = 0;
  for (; steps < 80; ++steps) {
    Stage& stage = save.session().stage();
    std::optional<explore::Action> step =
        explore::solutionStep(stage, save.my(), explore::reachableControls(stage));
    if (!step) break;
    std::string script;
    for (const std::string& line : step->lines)
      script += line + "\nwait 100\nwait-until gate == open 10000\n";
    *log += step->key + "\n";
    ScriptRun r = save.run(script);
    if (r.exit != 0) {
      *log += failure(r);
      break;
    }
  }
  return steps;
}

struct FaceCase {
  const char* name;
  int scene;  // root frame of the saved scene
  std::vector<std::pair<std::string, std::string>> save;
  const char* open;  // driver lines that show the face
  int puzzle;        // its PuzzleArr entry
};

class FaceSolutions : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceSolutions, StepsReachTheSolution) {
  const FaceCase& c = GetParam();
  CraftedSave save(c.scene, c.save);
  ScriptRun r = save.continueWith(c.open);
  ASSERT_EQ(r.exit, 0) << failure(r);
  std::string log;
  int steps = solve(save, &log);
  EXPECT_GT(steps, 0) << log;
  ASSERT_EQ(save.run("wait 3000\n").exit, 0);
  EXPECT_EQ(save.my().PuzzleArr[size_t(c.puzzle)], Value("Done")) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Explorer, FaceSolutions,
    ::testing::Values(
        FaceCase{"FiveDials",
                 12,
                 {{"openArr", "[\"\",1,2,0]"}},
                 "tap board.d4\nwait 500\ntap board.m4.Symbol69_83.mc1\nwait 500\n",
                 1},
        FaceCase{"WatchAndRepeat",
                 12,
                 {},
                 "tap board.d3\nwait 500\ntap board.m3.Symbol71_285.rc\nwait-until gate == open 10000\n",
                 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace er::testing
