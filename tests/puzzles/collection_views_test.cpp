// The collection views, played through the driver: stacked pieces taken in any order, ordinary pickups,
// parts that play once, the journal's sub-view; each view leaves its board's list at the take that
// completes its test, and only then.
#include <string>
#include <vector>

#include "app/driver/clip_path.h"
#include "content/collection_holder.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er {
namespace {

using testing::PuzzleGame;

struct StackView {
  const char* cls;
  const char* scene;
  List MyVarFields::*list;
  int view;
  std::vector<const char*> pieces;  // in the order of their entries
  int item;                         // the stack item
  const char* label;                // its count on the icon
  int other;                        // the ordinary item of the same test
  const char* otherPickup;          // its pickup in the view, or null when a clip inside reports it
};

const StackView kStacks[] = {
    {"Symbol78copy_812",
     "f1",
     &MyVarFields::MArr2,
     4,
     {"pt1", "pt3", "pt4"},
     22,
     "item 22.gtxt",
     12,
     nullptr},
    {"Symbol84_757", "f10", &MyVarFields::MArr10, 2, {"pt4", "pt2"}, 29, "item 29.gtxt", 28, "pt1"},
};

std::string path(const StackView& v) { return "board.m" + std::to_string(v.view) + "." + v.cls; }

void open(PuzzleGame& g, const StackView& v) {
  g.my().*v.list = {"", v.view};
  g.enter(v.scene);
  ASSERT_TRUE(g.play("tap board.d" + std::to_string(v.view) + "\n"));
}

// The ordinary item of the test, taken as its giver takes it: by a tap, or for the horse inside the
// black pieces' view, by the flag and the holder's splFun.
void takeOther(PuzzleGame& g, const StackView& v) {
  if (v.otherPickup) {
    ASSERT_TRUE(g.play("tap " + path(v) + "." + v.otherPickup + "\nwait-until gate == open 2000\n"));
    return;
  }
  put(g.my().ObjArr, v.other, 0);
  Clip* holder = findClip(g.ctx().root(), path(v)).clip;
  ASSERT_NE(holder, nullptr);
  auto* collection = holder->as<CollectionHolder>();
  ASSERT_NE(collection, nullptr);
  collection->splFun();
}

TEST(StackedPieces, TakenInAnyOrderTheyStackAndTheViewRetiresAtTheLastTake) {
  for (const StackView& v : kStacks) {
    for (bool reversed : {false, true}) {
      for (bool otherFirst : {true, false}) {
        SCOPED_TRACE(std::string(v.cls) + (reversed ? " reversed" : "") + (otherFirst ? " other first" : ""));
        PuzzleGame g;
        g.hold({5});
        ASSERT_NO_FATAL_FAILURE(open(g, v));
        if (otherFirst) {
          ASSERT_NO_FATAL_FAILURE(takeOther(g, v));
        }
        std::vector<const char*> order = v.pieces;
        if (reversed) order = {order.rbegin(), order.rend()};
        List held = otherFirst && v.otherPickup ? List{v.other, 5} : List{5};
        held.insert(held.begin(), v.item);
        for (size_t i = 0; i < order.size(); ++i) {
          const std::string n = std::to_string(i + 1);
          ASSERT_TRUE(g.play("tap " + path(v) + "." + order[i] + "\nexpect " + path(v) + "." + order[i] +
                             ".visible == false\nwait-until gate == open 2000\n" + "expect " + v.label +
                             ".text == \"" + n + "\"\n"));
          EXPECT_EQ(g.my().array, held) << "a further piece takes no new place";
          const bool retired = i + 1 == order.size() && otherFirst;
          EXPECT_EQ(g.my().*v.list, (retired ? List{""} : List{"", v.view})) << "after piece " << n;
        }
        if (!otherFirst) {
          ASSERT_NO_FATAL_FAILURE(takeOther(g, v));
          EXPECT_EQ(g.my().*v.list, List{""});
        }
      }
    }
  }
}

TEST(StackedPieces, AStackSpentToNothingStartsAgainWithTheNextPiece) {
  for (const StackView& v : kStacks) {
    SCOPED_TRACE(v.cls);
    PuzzleGame g;
    // one piece taken and placed: the count is back to 0 and the stack item has left the strip
    List& pieces = v.item == 22 ? g.my().BlackArr : g.my().WhiteArr;
    put(pieces, 1, 0);
    g.hold({5});
    ASSERT_NO_FATAL_FAILURE(open(g, v));
    ASSERT_TRUE(g.play("expect " + path(v) + "." + v.pieces[0] + ".visible == false\ntap " + path(v) + "." +
                       v.pieces[1] + "\nwait-until gate == open 2000\nexpect " + v.label +
                       ".text == \"1\"\n"));
    EXPECT_EQ(g.my().array, (List{v.item, 5}));
  }
}

// Saved at the background and killed, the game continues in the open view with the pieces taken gone
// and the count kept.
TEST(StackedPieces, KeptThroughKillAndContinue) {
  const StackView& v = kStacks[0];
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(open(g, v));
  ASSERT_TRUE(g.play("tap " + path(v) + ".pt3\nwait-until gate == open 2000\ntap " + path(v) +
                     ".pt4\nwait-until gate == open 2000\nbackground\nkill\nrelaunch\n"
                     "wait-until root.label == \"playpage\" 20000\ntap loadbtn\nexpect root.label == \"f1\"\n"
                     "expect board.m4.frame == 2\nexpect " +
                     path(v) + ".pt3.visible == false\nexpect " + path(v) + ".pt4.visible == false\nexpect " +
                     path(v) +
                     ".pt1.button == true\nexpect MyVar.BlackCount == 2\nexpect item 22.gtxt.text == \"2\"\n"
                     "tap " +
                     path(v) + ".pt1\nwait-until gate == open 2000\nexpect MyVar.BlackCount == 3\n"));
}

// A full strip refuses item 28; the retire test still runs and fails, so the view stays.
TEST(StackedPieces, TheWhitePiecesViewKeepsItsViewWhileItem28IsRefused) {
  const StackView& v = kStacks[1];
  PuzzleGame g;
  put(g.my().WhiteArr, 1, 0);
  put(g.my().WhiteArr, 2, 0);
  g.hold({5});
  g.my().INVCount = 0;
  ASSERT_NO_FATAL_FAILURE(open(g, v));
  ASSERT_TRUE(
      g.play("tap " + path(v) + ".pt1\nwait 500\nexpect " + path(v) +
             ".pt1.visible == true\nexpect MyVar.ObjArr[28] == 1\nexpect MyVar.MArr10 == [\"\", 2]\n"));
  g.my().INVCount = 100;
  ASSERT_TRUE(
      g.play("tap " + path(v) + ".pt1\nwait-until gate == open 2000\nexpect MyVar.MArr10 == [\"\"]\n"));
}

const std::string kShelf = "board.m12.Symbol87_698";

TEST(SealsAndToys, TheViewRetiresWhenTheLastOfTheFourItemsIsTaken) {
  const std::vector<std::vector<const char*>> orders = {{"pt1", "pt2", "pt3", "pt4"},
                                                        {"pt4", "pt3", "pt2", "pt1"}};
  for (const auto& order : orders) {
    PuzzleGame g;
    g.my().MArr2 = {"", 12};
    g.enter("f1");
    ASSERT_TRUE(g.play("tap board.d12\n"));
    for (size_t i = 0; i < order.size(); ++i) {
      ASSERT_TRUE(g.play("tap " + kShelf + "." + order[i] + "\nwait-until gate == open 2000\n"));
      EXPECT_EQ(g.my().MArr2, (i + 1 == order.size() ? List{""} : List{"", 12})) << order[i];
    }
    // the four items, newest first, each from the pickup the table names
    List expected;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      expected.push_back(std::string(*it) == "pt1"   ? 19
                         : std::string(*it) == "pt2" ? 18
                         : std::string(*it) == "pt3" ? 17
                                                     : 37);
    EXPECT_EQ(g.my().array, expected);
  }
}

TEST(SealsAndToys, EachToyPlaysOnceAndStandsWiredAgainWhenTheViewIsBuiltAgain) {
  PuzzleGame g;
  g.my().MArr2 = {"", 12};
  g.enter("f1");
  // each toy holds the gate while it plays
  ASSERT_TRUE(g.play("tap board.d12\ntap " + kShelf + ".m1\nexpect gate == closed\nwait-until " + kShelf +
                     ".m1.frame == 11 2000\nexpect gate == open\ntap " + kShelf +
                     ".m2\nexpect gate == closed\n"
                     "wait-until " +
                     kShelf + ".m2.frame == 10 2000\nexpect gate == open\ntap " + kShelf +
                     ".m3\nexpect gate == closed\nwait-until " + kShelf +
                     ".m3.frame == 14 2000\nexpect gate == open\n"
                     "wait 500\nexpect " +
                     kShelf +
                     ".m3.frame == 14\n"
                     // a second press on a played toy does nothing
                     "tap " +
                     kShelf + ".m1\nwait 500\nexpect " + kShelf +
                     ".m1.frame == 11\nexpect gate == open\n"
                     "tap board.m12.Down_btn\ntap board.d12\n"));
  for (const char* m : {"m1", "m2", "m3"})
    ASSERT_TRUE(g.play("expect " + kShelf + "." + m + ".frame == 1\ntap " + kShelf + "." + m +
                       "\nwait 1000\nexpect " + kShelf + "." + m + ".frame > 1\nexpect gate == open\n"));
}

const std::string kDesk = "board.m2.Symbol50_304";

void openDesk(PuzzleGame& g) {
  g.my().MArr9 = {"", 2};
  g.enter("f8");
  ASSERT_TRUE(g.play("tap board.d2\ntap " + kDesk + ".rc\nexpect " + kDesk +
                     ".frame == 2\nexpect board.m2.Down_btn.visible == false\n"));
}

TEST(Journal, PagesForwardToItsLastPageAndTheBackButtonLeavesTheSubView) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(openDesk(g));
  Clip* pages = findClip(g.ctx().root(), kDesk + ".mc").clip;
  ASSERT_NE(pages, nullptr);
  const int last = pages->totalFrames();
  ASSERT_GT(last, 1);
  std::string taps;
  for (int f = 2; f <= last + 1; ++f)
    taps +=
        "tap " + kDesk + ".mc\nexpect " + kDesk + ".mc.frame == " + std::to_string(std::min(f, last)) + "\n";
  ASSERT_TRUE(g.play(taps + "tap " + kDesk + ".Down_btn\nexpect " + kDesk +
                     ".frame == 1\nexpect board.m2.Down_btn.visible == true\ntap board.m2.Down_btn\n"
                     "expect board.m2.frame == 1\n"));
}

// The view's test waits for two use spots besides its pickups, but only the pickups run it.
TEST(Journal, ItsViewRetiresOnlyAtAPickupThatCompletesTheTest) {
  for (bool spotsUsedFirst : {true, false}) {
    SCOPED_TRACE(spotsUsedFirst ? "spots used first" : "pickups first");
    PuzzleGame g;
    if (spotsUsedFirst) put(g.my().HitArr, 56, 0), put(g.my().HitArr, 20, 0);
    ASSERT_NO_FATAL_FAILURE(openDesk(g));
    ASSERT_TRUE(g.play("tap " + kDesk +
                       ".Symbol215_305.pt2\nwait-until gate == open 2000\n"
                       "expect MyVar.MArr9 == [\"\", 2]\ntap " +
                       kDesk + ".Symbol235_308.pt2\nwait-until gate == open 2000\n"));
    EXPECT_EQ(g.my().MArr9, (spotsUsedFirst ? List{""} : List{"", 2}));
    EXPECT_EQ(g.my().array, (List{51, 42}));
    if (!spotsUsedFirst) {
      put(g.my().HitArr, 56, 0), put(g.my().HitArr, 20, 0);
      ASSERT_TRUE(g.play("tap " + kDesk + ".Down_btn\ntap board.m2.Down_btn\ntap board.d2\n"));
      EXPECT_EQ(g.my().MArr9, (List{"", 2}));
    }
  }
}

}  // namespace
}  // namespace er
