// The membership lists of a record rebuilt from its progress: at every line of the walkthrough, the
// lists the game holds are the ones the rule keeps, and a list a save did not give, standing in as the
// new game's or as any other wrong list, comes back as the game holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "state/save_check.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

namespace fs = std::filesystem;

struct BoardList {
  const char* name;
  List MyVarFields::*members;
  // Its views whose retiring test does not run at every flag it tests: a play may leave them in.
  std::vector<int> mayStay;
};

const BoardList kBoardLists[] = {
    {"MArr1", &MyVarFields::MArr1, {6}},  {"MArr2", &MyVarFields::MArr2, {}},
    {"MArr3", &MyVarFields::MArr3, {}},   {"MArr4", &MyVarFields::MArr4, {}},
    {"MArr5", &MyVarFields::MArr5, {}},   {"MArr6", &MyVarFields::MArr6, {}},
    {"MArr8", &MyVarFields::MArr8, {}},   {"MArr9", &MyVarFields::MArr9, {2}},
    {"MArr10", &MyVarFields::MArr10, {}},
};

MyVarFields restored(MyVarFields record, const std::set<std::string_view>& notTaken) {
  std::optional<std::string> why = restoreCrossFieldRules(record, notTaken);
  EXPECT_FALSE(why) << *why;
  return record;
}

// Each list that can stand in for one the save did not give: the new game's, one member missing, one
// retired view back in.
void expectEachDamageRepaired(const MyVarFields& played, const BoardList& board, const std::string& where) {
  const List& live = played.*board.members;
  const List fresh = MyVarFields{}.*board.members;
  std::vector<List> damaged{fresh};
  for (size_t i = 1; i < live.size(); ++i) {
    List less = live;
    less.erase(less.begin() + long(i));
    damaged.push_back(less);
  }
  for (size_t i = 1; i < fresh.size(); ++i)
    if (std::find(live.begin(), live.end(), fresh[i]) == live.end()) {
      List more = live;
      more.push_back(fresh[i]);
      damaged.push_back(more);
    }
  for (const List& d : damaged) {
    MyVarFields record = played;
    record.*board.members = d;
    const List got = restored(record, {board.name}).*board.members;
    if (got == live) continue;
    // Without a view that may have stayed, the damaged list is a reading the progress allows.
    bool leftOutMayStay = got == d && d.size() + 1 == live.size() &&
                          std::any_of(board.mayStay.begin(), board.mayStay.end(), [&](int v) {
                            return std::find(d.begin(), d.end(), Value(v)) == d.end();
                          });
    EXPECT_TRUE(leftOutMayStay) << where << " " << board.name << " stored " << Value(d).toString() << " gave "
                                << Value(got).toString() << ", the game holds " << Value(live).toString();
  }
}

TEST(ViewMembership, AtEveryLineOfTheWalkthroughTheListsFollowTheProgress) {
  std::ifstream file(fs::path(ER_SOURCE_DIR) / "tests" / "scripts" / "walkthrough.er");
  Driver driver;
  std::ostringstream out, err;
  driver.setOutput(out, err);
  int n = 0;
  for (std::string line; std::getline(file, line);) {
    n += 1;
    ASSERT_TRUE(driver.execute(line, n)) << err.str();
    if (!driver.app()) continue;
    const MyVarFields played = driver.app()->session().myVar();
    const std::string where = "line " + std::to_string(n) + " (" + line + "):";
    std::set<std::string_view> everyList;
    for (const BoardList& board : kBoardLists) everyList.insert(board.name);
    const MyVarFields kept = restored(played, everyList);
    for (const BoardList& board : kBoardLists) {
      ASSERT_EQ(Value(kept.*board.members).toString(), Value(played.*board.members).toString())
          << where << " " << board.name << " changed";
      expectEachDamageRepaired(played, board, where);
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace er
