// The swap and path puzzles, solved by taps found from their own table (start pictures, neighbours,
// goal): the same rows the clue pictures are drawn from.
#include <algorithm>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/swap_table.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er {
namespace {

using testing::PuzzleGame;
using testing::step;

struct Place {
  const char* cls;
  const char* scene;
  List MyVarFields::*list;
  List members;
  const char* view;  // path of the zoom view from the root
  int zoom;          // its zoom button
  int socketItem;    // one item of the socket, the other(s) placed already
  std::vector<int> alsoPlaced;
  int reward;
};

const Place kPlaces[] = {
    {"Symbol57_262", "main", &MyVarFields::MArr1, {"", 12}, "board.m12", 12, 53, {6}, 54},
    {"Symbol75_127", "f10", &MyVarFields::MArr10, {"", 4}, "board.m4", 4, 49, {}, 31},
    {"Symbol91_935", "f4", &MyVarFields::MArr5, {"", 1}, "board.m1", 1, 33, {}, 34},
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.cls; }

const SwapRow& rowOf(const char* cls) {
  for (const SwapRow& r : kSwaps)
    if (std::string(r.cls) == cls) return r;
  return kSwaps[0];
}

// The shortest list of trades from the start to the goal, by the table's rules alone.
std::vector<std::pair<int, int>> solve(const SwapRow& row) {
  using Pictures = std::vector<int>;
  auto done = [&](const Pictures& p) {
    return std::all_of(row.goal.begin(), row.goal.end(),
                       [&](auto g) { return p[size_t(g.first)] == g.second; });
  };
  std::map<Pictures, std::pair<Pictures, std::pair<int, int>>> from;
  std::queue<Pictures> todo;
  todo.push(row.frmArr);
  from[row.frmArr] = {};
  while (!todo.empty()) {
    Pictures p = todo.front();
    todo.pop();
    if (done(p)) {
      std::vector<std::pair<int, int>> trades;
      for (Pictures at = p; at != row.frmArr; at = from[at].first) trades.push_back(from[at].second);
      std::reverse(trades.begin(), trades.end());
      return trades;
    }
    for (int a = 1; a < int(p.size()); ++a)
      for (int b : row.nextArr[size_t(a)]) {
        if (b >= int(p.size()) || (row.token && (p[size_t(a)] != 1 || p[size_t(b)] != 2))) continue;
        Pictures q = p;
        std::swap(q[size_t(a)], q[size_t(b)]);
        if (from.count(q)) continue;
        from[q] = {p, {a, b}};
        todo.push(q);
      }
  }
  return {};
}

class SwapPuzzle : public ::testing::TestWithParam<Place> {
 protected:
  // Opens the view and the close-up, places the socket's last item: the face shows.
  void toTheFace(PuzzleGame& g, bool clueSeen) {
    const Place& p = GetParam();
    g.my().*p.list = p.members;
    for (int id : p.alsoPlaced) put(g.my().HitArr, id, 0);
    const SwapRow& row = rowOf(p.cls);
    if (row.clueEntry) put(g.my().openArr, row.clueEntry, clueSeen ? 0 : row.clueEntry);
    g.hold({p.socketItem});
    g.enter(p.scene);
    ASSERT_TRUE(g.play("tap board.d" + std::to_string(p.zoom) + "\n" + "tap " + puzzle() + ".rc\n" +
                       "select " + std::to_string(p.socketItem) + "\n" + step(puzzle() + ".mc1") + "expect " +
                       puzzle() + ".frame == 3\n"));
  }
  std::string puzzle() const { return std::string(GetParam().view) + "." + GetParam().cls; }
  std::string piece(int k) const { return puzzle() + ".m" + std::to_string(k); }
  std::string trade(std::pair<int, int> t) const {
    return "tap " + piece(t.first) + "\n" + step(piece(t.second));
  }
};

TEST_P(SwapPuzzle, TheTradesFoundFromItsTableSolveItAndTheGateIsOpenAfterTheAnimation) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheFace(g, true));
  const Place& p = GetParam();
  const SwapRow& row = rowOf(p.cls);
  std::vector<std::pair<int, int>> trades = solve(row);
  ASSERT_FALSE(trades.empty());
  std::string lines;
  for (size_t i = 0; i + 1 < trades.size(); ++i) lines += trade(trades[i]);
  // the last trade: its end step opens the gate and the solution closes it again at once
  lines += "tap " + piece(trades.back().first) + "\ntap " + piece(trades.back().second) + "\nwait 450\n";
  ASSERT_TRUE(g.play(lines));
  for (auto [k, frame] : row.goal)
    EXPECT_TRUE(g.play("expect " + piece(k) + ".frame == " + std::to_string(frame)));
  const int solvedFrame = p.cls == std::string("Symbol57_262")   ? 8
                          : p.cls == std::string("Symbol75_127") ? 10
                                                                 : 12;
  ASSERT_TRUE(
      g.play("expect gate == closed\n"
             "expect " +
             puzzle() +
             ".frame == 3\n"
             // the pieces answer no more taps
             "tap " +
             piece(1) +
             "\n"
             "expect " +
             piece(1) +
             ".button == false\n"
             "wait 300\n"
             "expect " +
             puzzle() +
             ".frame >= 4\n"
             "wait-until " +
             puzzle() + ".frame == " + std::to_string(solvedFrame) +
             " 3000\n"
             "expect gate == open\n"
             "expect " +
             p.view +
             ".Down_btn.visible == true\n"
             "tap " +
             puzzle() +
             ".pt2\n"
             "wait-until gate == open 2000\n"
             "expect MyVar.ObjArr[" +
             std::to_string(p.reward) +
             "] == 0\n"
             "expect MyVar.array == [" +
             std::to_string(p.reward) + "]\n"));
  EXPECT_EQ(g.my().*p.list, List{""}) << "the reward's take retires the view";
}

// The right arrangement before the clue is not accepted; after it, the next trade's test is.
TEST_P(SwapPuzzle, BeforeTheClueTheRightArrangementIsRefused) {
  const SwapRow& row = rowOf(GetParam().cls);
  if (!row.clueEntry) GTEST_SKIP() << "no clue";
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheFace(g, false));
  std::vector<std::pair<int, int>> trades = solve(row);
  std::string lines;
  for (auto t : trades) lines += trade(t);
  ASSERT_TRUE(g.play(lines + "wait 1000\nexpect " + puzzle() + ".frame == 3\n"));
  put(g.my().openArr, row.clueEntry, 0);
  // one trade away and back
  const std::string last =
      "tap " + piece(trades.back().first) + "\ntap " + piece(trades.back().second) + "\n";
  ASSERT_TRUE(g.play(trade(trades.back()) + "expect " + puzzle() + ".frame == 3\n" + last +
                     "wait 750\nexpect " + puzzle() + ".frame >= 4\n"));
}

// A finger anywhere on a piece's 52 px square picks that piece and no neighbour; the same spot again lets
// it go. A token puzzle lets only the token be picked first.
TEST_P(SwapPuzzle, AFingerAnywhereOnAPiecePicksThatPiece) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheFace(g, true));
  const SwapRow& row = rowOf(GetParam().cls);
  Stage& stage = g.driver().app()->session().stage();
  Clip& face = g.ctx().child("board").get("m" + std::to_string(GetParam().zoom)).get(GetParam().cls);
  const int pieces = row.token ? 1 : int(row.frmArr.size()) - 1;
  for (int k = 1; k <= pieces; ++k) {
    Clip& m = face.get("m" + std::to_string(k));
    Rect r = stage.stageBounds(m);
    for (auto [dx, dy] : {std::pair{-26, -26}, {26, -26}, {-26, 26}, {26, 26}}) {
      SCOPED_TRACE("m" + std::to_string(k) + " at " + std::to_string(dx) + ", " + std::to_string(dy));
      const std::string at = "tap-at " + std::to_string(int(r.x + r.w / 2 + dx)) + " " +
                             std::to_string(int(r.y + r.h / 2 + dy)) + "\n";
      ASSERT_TRUE(g.play(at));
      for (int j = 1; j < int(row.frmArr.size()); ++j)
        EXPECT_EQ(face.get("m" + std::to_string(j)).glow.has_value(), j == k) << "m" << j;
      ASSERT_TRUE(g.play(at));
      EXPECT_FALSE(m.glow.has_value());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Each, SwapPuzzle, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.cls); });

// The hall's swap retires the clue view of the fifth room, where items 39 and 40 lie: solved while they
// are still there, the view stays until the last of them is taken, or the game could not be finished.
class ClueViewOfTheHallsSwap : public SwapPuzzle {};

TEST_P(ClueViewOfTheHallsSwap, StaysUntilTheItemsLyingInItAreTaken) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheFace(g, true));
  std::string lines;
  for (std::pair<int, int> t : solve(rowOf(GetParam().cls))) lines += trade(t);
  ASSERT_TRUE(g.play(lines + "wait-until gate == open 3000\n"));
  ASSERT_EQ(at(g.my().PuzzleArr, 7), Value("Done"));
  EXPECT_EQ(g.my().MArr6, (List{"", 1, 2, 3}));
  g.enter("f5");
  ASSERT_TRUE(g.play("tap board.d3\n" + step("board.m3.Symbol478_1019.pt2") +
                     "expect MyVar.MArr6 == [\"\", 1, 2, 3]\n" + step("board.m3.Symbol477_1021.pt2") +
                     "expect MyVar.MArr6 == [\"\", 1, 2]\nexpect MyVar.ObjArr[39] == 0\n"
                     "expect MyVar.ObjArr[40] == 0\n"));
}

INSTANTIATE_TEST_SUITE_P(Hall, ClueViewOfTheHallsSwap, ::testing::Values(kPlaces[0]),
                         [](const auto& info) { return std::string(info.param.cls); });

// The rules of single puzzles, each as one table of taps and what they leave.
struct Rule {
  const char* name;
  Place place;
  std::string taps;    // piece numbers tapped in turn, e.g. "5 3"
  std::string expect;  // driver lines about the pieces (P = the puzzle's path)
};

std::string expand(std::string text, const std::string& puzzle) {
  for (size_t at = text.find("P."); at != std::string::npos; at = text.find("P.", at + puzzle.size()))
    text.replace(at, 1, puzzle);
  return text;
}

const Rule kRules[] = {
    // m5 trades only with m2
    {"FiveTradesOnlyWithTwo", kPlaces[0], "5 1",
     "expect P.m5.frame == 5\nexpect P.m1.frame == 1\nexpect gate == open\n"},
    {"FiveAndTwoTrade", kPlaces[0], "5 2",
     "wait-until gate == open 1000\nexpect P.m5.frame == 4\nexpect P.m2.frame == 5\n"},
    // tapping the first piece again clears the selection
    {"TheFirstPieceAgainClearsIt", kPlaces[0], "1 1 2", "expect P.m1.frame == 1\nexpect P.m2.frame == 4\n"},
    // no trade across the two groups
    {"NoTradeAcrossTheGroups", kPlaces[1], "3 4",
     "wait 500\nexpect P.m3.frame == 2\nexpect P.m4.frame == 1\n"},
    {"ATradeInAGroupPausesThenSwaps", kPlaces[1], "1 3",
     "expect gate == closed\nwait 300\nexpect gate == open\nexpect P.m1.frame == 2\nexpect P.m3.frame == "
     "1\n"},
    // an empty cell first does nothing; the token then a cell off its list stays selected
    {"AnEmptyCellFirstDoesNothing", kPlaces[2], "2 1 2",
     "wait-until gate == open 1000\nexpect P.m2.frame == 1\n"},
    {"TheTokenRefusesANonNeighbourAndStaysSelected", kPlaces[2], "1 4 2",
     "wait-until gate == open 1000\nexpect P.m4.frame == 2\nexpect P.m2.frame == 1\nexpect P.m1.frame == "
     "2\n"},
};

TEST(SwapRules, EachRuleHolds) {
  for (const Rule& rule : kRules) {
    SCOPED_TRACE(rule.name);
    PuzzleGame g;
    // The rule's puzzle, reached like the parameterised cases above.
    const Place& p = rule.place;
    g.my().*p.list = p.members;
    for (int id : p.alsoPlaced) put(g.my().HitArr, id, 0);
    const SwapRow& row = rowOf(p.cls);
    if (row.clueEntry) put(g.my().openArr, row.clueEntry, 0);
    g.hold({p.socketItem});
    g.enter(p.scene);
    const std::string puzzle = std::string(p.view) + "." + p.cls;
    ASSERT_TRUE(g.play("tap board.d" + std::to_string(p.zoom) + "\ntap " + puzzle + ".rc\nselect " +
                       std::to_string(p.socketItem) + "\n" + step(puzzle + ".mc1")));
    std::string lines;
    size_t from = 0;
    while (from < rule.taps.size()) {
      size_t space = rule.taps.find(' ', from);
      std::string k = rule.taps.substr(from, space == std::string::npos ? std::string::npos : space - from);
      lines += "tap " + puzzle + ".m" + k + "\n";
      if (space == std::string::npos) break;
      from = space + 1;
    }
    EXPECT_TRUE(g.play(lines + expand(rule.expect, puzzle)));
  }
}

}  // namespace
}  // namespace er
