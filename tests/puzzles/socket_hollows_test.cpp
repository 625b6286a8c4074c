// A puzzle's socket takes an item tapped on its own hollow: the pictures of the items still to come lie
// there unseen, and must not swallow the tap.
#include <string>

#include "puzzles/puzzle_view_table.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er {
namespace {

using testing::PuzzleGame;

struct SocketPlace {
  const char* cls;
  const char* scene;
  // Pointer to member, so each row names the record's list that the test overwrites with members
  // before the scene is entered.
  List MyVarFields::*list;
  List members;
  int zoom;
  // Child of the puzzle tapped once, before any item is selected.
  const char* opener;
};

const SocketPlace kSocketPlaces[] = {
    {"Symbol57_262", "main", &MyVarFields::MArr1, {"", 12}, 12, "rc"},
    {"Symbol65_161", "main", &MyVarFields::MArr1, {"", 10}, 10, "rc"},
    {"Symbol75_127", "f10", &MyVarFields::MArr10, {"", 4}, 4, "rc"},
    {"Symbol91_935", "f4", &MyVarFields::MArr5, {"", 1}, 1, "rc"},
    {"Symbol82_850", "main", &MyVarFields::MArr1, {"", 4}, 4, "mc1"},
};

// GoogleTest finds this by argument-dependent lookup and prints the class name instead of the
// struct's raw bytes.
void PrintTo(const SocketPlace& p, std::ostream* os) { *os << p.cls; }

const PuzzleViewRow& rowOf(const char* cls) {
  for (const PuzzleViewRow& r : kPuzzleViews)
    if (std::string(r.cls) == cls) return r;
  return kPuzzleViews[0];
}

class SocketHollow : public ::testing::TestWithParam<SocketPlace> {};

TEST_P(SocketHollow, EachItemGoesInWhenItsOwnHollowIsTapped) {
  const SocketPlace& p = GetParam();
  const PuzzleViewRow& row = rowOf(p.cls);
  PuzzleGame g;
  // The record is filled before enter, because the board is set up from it as it stands then.
  g.my().*p.list = p.members;
  g.my().array.clear();
  // PuzzleGame::hold takes an initializer_list, which cannot be built from a row's socket at run
  // time, so its steps are repeated here.
  for (const SocketItem& s : row.socket) g.my().array.push_back(s.item);
  g.inventory().loopFun();
  g.enter(p.scene);
  const std::string view = "board.m" + std::to_string(p.zoom) + "." + p.cls;
  std::string lines = "tap board.d" + std::to_string(p.zoom) + "\ntap " + view + "." + p.opener + "\n";
  for (const SocketItem& s : row.socket) {
    const std::string id = std::to_string(s.item);
    // The tap goes to the item's own picture; waiting for the gate lets one placement finish
    // before the next select, and entry 0 marks the item placed.
    lines += "select " + id + "\ntap " + view + "." + s.picture + "\nwait-until gate == open 3000\n" +
             "expect MyVar.HitArr[" + id + "] == 0\n";
  }
  EXPECT_TRUE(g.play(lines));
}

INSTANTIATE_TEST_SUITE_P(Each, SocketHollow, ::testing::ValuesIn(kSocketPlaces));

}  // namespace
}  // namespace er
