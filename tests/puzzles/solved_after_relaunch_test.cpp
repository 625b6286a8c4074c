// A solved puzzle view, saved at the background and killed, opens again on its solved frame after the
// continue: with its reward while it is not taken, without it once it is.
#include <algorithm>
#include <string>

#include "puzzles/puzzle_view_table.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er {
namespace {

using testing::PuzzleGame;
using testing::step;

struct SolvedPlace {
  const char* cls;
  const char* scene;
  List MyVarFields::*list;
  int zoom;  // the view that holds it on its scene's board
};

// The seven buttons are not here: their success removes the view that holds them at once.
const SolvedPlace kSolved[] = {
    {"Symbol57_262", "main", &MyVarFields::MArr1, 12}, {"Symbol69_83", "f8", &MyVarFields::MArr9, 4},
    {"Symbol71_285", "f8", &MyVarFields::MArr9, 3},    {"Symbol75_127", "f10", &MyVarFields::MArr10, 4},
    {"Symbol81_862", "f10", &MyVarFields::MArr10, 3},  {"Symbol91_935", "f4", &MyVarFields::MArr5, 1},
    {"Symbol82_850", "main", &MyVarFields::MArr1, 4},
};

const PuzzleViewRow& rowOf(const std::string& cls) {
  for (const PuzzleViewRow& r : kPuzzleViews)
    if (cls == r.cls) return r;
  ADD_FAILURE() << cls << " is no puzzle view";
  return kPuzzleViews[0];
}

std::string relaunch(const SolvedPlace& p) {
  return "background\nkill\nrelaunch\nwait-until root.label == \"playpage\" 20000\ntap loadbtn\n"
         "expect root.label == \"" +
         std::string(p.scene) + "\"\n";
}

TEST(SolvedPuzzleView, OpensSolvedAfterKillAndContinueWithItsRewardUntilTaken) {
  for (const SolvedPlace& p : kSolved) {
    SCOPED_TRACE(p.cls);
    const PuzzleViewRow& row = rowOf(p.cls);
    ASSERT_NE(row.reward, 0);
    const std::string zoom = "board.m" + std::to_string(p.zoom);
    const std::string view = zoom + "." + p.cls;
    const std::string solved = "expect " + view + ".frame == " + std::to_string(row.solvedFrame) + "\n";
    const std::string reopen = "tap " + zoom + ".Down_btn\ntap board.d" + std::to_string(p.zoom) + "\n";
    PuzzleGame g;
    g.my().*p.list = {"", p.zoom};
    for (const SocketItem& s : row.socket) put(g.my().HitArr, s.item, 0);
    if (row.puzzle) put(g.my().PuzzleArr, row.puzzle, "Done");
    g.enter(p.scene);
    ASSERT_TRUE(g.play("tap board.d" + std::to_string(p.zoom) + "\n" + solved + relaunch(p) + solved +
                       "expect " + view + ".pt2.visible == true\n" + reopen + solved + "expect " + view +
                       ".pt2.visible == true\n" + step(view + ".pt2") + "expect MyVar.ObjArr[" +
                       std::to_string(row.reward) + "] == 0\n" + relaunch(p)));
    // A reward whose take retires the view leaves nothing to open; one that waits for another item of its
    // view (none is taken here) leaves the puzzle on its solved frame, empty.
    const bool retires = row.rewardView && std::all_of(row.rewardGroup.begin(), row.rewardGroup.end(),
                                                       [&](int id) { return id == 0 || id == row.reward; });
    const List& members = g.my().*p.list;
    const bool member = std::find(members.begin() + 1, members.end(), Value(p.zoom)) != members.end();
    if (retires) {
      EXPECT_FALSE(member) << Value(members).toString();
    } else {
      EXPECT_TRUE(member) << Value(members).toString();
      EXPECT_TRUE(g.play(solved + "expect " + view + ".pt2.visible == false\n" + reopen + solved + "expect " +
                         view + ".pt2.visible == false\n"));
    }
    // the reward went to the strip once, and the kill lost nothing
    EXPECT_EQ(std::count(g.my().array.begin(), g.my().array.end(), Value(row.reward)), 1);
  }
}

}  // namespace
}  // namespace er
