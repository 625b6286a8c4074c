// The back key over two open levels: whatever is drawn on top closes first, by its own close control,
// then the one beneath it; a level whose opener the first one covers cannot be opened over it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/app/driver_harness.h"

namespace er {
namespace {

struct Level {
  const char* within;  // a level that must be open before this one can open, or ""
  const char* open;
  const char* isOpen;
  const char* isClosed;
};

// In the hall, with item 59 held (it is taken from view 4 first).
const std::map<std::string, Level> kLevels = {
    {"view",
     {"", "tap board.d4\nwait-until board.m4.frame == 2 3000\nwait-until gate == open 3000\n",
      "board.m4.frame == 2", "board.m4.frame == 1"}},
    {"puzzle",
     {"view", "tap board.m4.Symbol82_850.mc1\nwait 300\n", "board.m4.Symbol82_850.frame == 2",
      "board.m4.Symbol82_850.frame == 1"}},
    {"close-up", {"", "select 59\nwait 300\n", "panel.frame == 6", "panel.frame == 1"}},
    {"message", {"view", "tap @Symbol579_126.hint\nwait 300\n", "panel1.frame == 2", "panel1.frame == 1"}},
    {"menu", {"", "tap root.menubtn\nwait 600\n", "Ads.menustart == true", "Ads.menustart == false"}},
    {"walkthrough offer",
     {"", "tap walk_btn\nwait 300\n", "watch_vid.visible == true", "watch_vid.visible == false"}},
};

const std::string kHallWith59 = std::string(testing::kInFirstRoom) +
                                "tap board.d4\nwait-until gate == open 3000\n"
                                "tap board.m4.Symbol530_341.pt2\nwait-until gate == open 3000\n"
                                "tap board.m4.Down_btn\nwait 500\n";

std::string opening(const std::string& name, std::set<std::string>& opened) {
  const Level& level = kLevels.at(name);
  std::string lines;
  if (*level.within && !opened.count(level.within)) lines += opening(level.within, opened);
  opened.insert(name);
  return lines + level.open;
}

struct PairCase {
  const char* first;
  const char* second;  // opened after the first
  const char* onTop;   // the one back closes first; "" when the second cannot open over the first
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.first << " then " << c.second; }

class BackOverTwoLevels : public ::testing::TestWithParam<PairCase> {};

TEST_P(BackOverTwoLevels, ClosesTheLevelDrawnOnTopThenTheOneBeneath) {
  const PairCase& c = GetParam();
  std::set<std::string> opened;
  const Level& first = kLevels.at(c.first);
  const Level& second = kLevels.at(c.second);
  std::string both = kHallWith59 + opening(c.first, opened);
  both += std::string("expect ") + first.isOpen + "\n";
  both += opening(c.second, opened);
  both += std::string("expect ") + second.isOpen + "\nexpect " + first.isOpen + "\n";
  if (!*c.onTop) {
    EXPECT_NE(testing::runScript(both).exit, 0) << "the second level opened over the first";
    return;
  }
  const Level& top = kLevels.at(c.onTop);
  const Level& beneath = std::string(c.onTop) == c.first ? second : first;
  std::string script = both + "back\nwait 600\nexpect " + top.isClosed + "\nexpect " + beneath.isOpen +
                       "\nback\nwait 600\nexpect " + beneath.isClosed + "\n";
  testing::ScriptRun run = testing::runScript(script);
  EXPECT_EQ(run.exit, 0) << run.err;
}

// Every ordered pair of the levels above. A message lies over the whole game, the board's views and the
// walkthrough offer included; the menu and the offer cover every opener but their own.
INSTANTIATE_TEST_SUITE_P(
    Levels, BackOverTwoLevels,
    ::testing::Values(
        PairCase{"view", "puzzle", "puzzle"}, PairCase{"view", "close-up", "close-up"},
        PairCase{"view", "message", "message"}, PairCase{"view", "menu", "menu"},
        PairCase{"view", "walkthrough offer", "walkthrough offer"}, PairCase{"puzzle", "view", ""},
        PairCase{"puzzle", "close-up", "close-up"}, PairCase{"puzzle", "message", "message"},
        PairCase{"puzzle", "menu", "menu"}, PairCase{"puzzle", "walkthrough offer", "walkthrough offer"},
        PairCase{"close-up", "view", ""}, PairCase{"close-up", "puzzle", ""},
        PairCase{"close-up", "message", ""}, PairCase{"close-up", "menu", "menu"},
        PairCase{"close-up", "walkthrough offer", "walkthrough offer"}, PairCase{"message", "view", ""},
        PairCase{"message", "puzzle", "message"}, PairCase{"message", "close-up", ""},
        PairCase{"message", "menu", "menu"}, PairCase{"message", "walkthrough offer", "message"},
        PairCase{"menu", "view", ""}, PairCase{"menu", "puzzle", ""}, PairCase{"menu", "close-up", ""},
        PairCase{"menu", "message", ""}, PairCase{"menu", "walkthrough offer", ""},
        PairCase{"walkthrough offer", "view", ""}, PairCase{"walkthrough offer", "puzzle", ""},
        PairCase{"walkthrough offer", "close-up", ""}, PairCase{"walkthrough offer", "message", ""},
        PairCase{"walkthrough offer", "menu", "menu"}));

// The offer's back is its "No thanks": no video is asked for, and the tune comes back.
TEST(BackOnTheWalkthroughOffer, IsNoThanks) {
  testing::ScriptRun run = testing::runScript(std::string(testing::kInFirstRoom) +
                                              "tap walk_btn\n"
                                              "expect sound.music == false\n"
                                              "clear-log\n"
                                              "back\n"
                                              "expect watch_vid.visible == false\n"
                                              "expect MyVar.Hint_clicked == false\n"
                                              "expect sound.music == true\n"
                                              "expect url.last == \"\"\n"
                                              "expect service.last == \"\"\n");
  EXPECT_EQ(run.exit, 0) << run.err;
}

}  // namespace
}  // namespace er
