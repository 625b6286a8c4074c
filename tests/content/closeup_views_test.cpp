// The close-up views through the driver: a continued game builds each view from the state record, so
// its closed look shows the event done (or not) at once, at every close, with the released item's
// picture until that item is taken; clue views record every opening; the exit view ends the game.
// What a crafted save and the driver's lines alone show lies in tests/scripts/closeup_views/.
#include <gtest/gtest.h>

#include "tests/content/crafted_save.h"

namespace er {
namespace {

using testing::CraftedSave;
using testing::failure;
using testing::flags;
using testing::puzzles;

std::string k(int n) { return std::to_string(n); }
std::string members(int view) { return "[\"\", " + k(view) + "]"; }

struct ViewCase {
  const char* cls;
  int scene;  // root frame of the scene whose board holds the view
  const char* list;
  int view;
  const char* field;  // the store key and the value that makes the view's event done
  std::string done;
  int closedWhenDone;  // 1: the view makes no test
  int released = 0;    // the item shown on the after-look
  int openWhenDone = 2;
};

const ViewCase kViewCases[] = {
    {"Symbol11_325", 4, "MArr1", 21, "HitArr", flags({36}), 3, 53},
    {"Symbol10_197", 4, "MArr1", 3, "HitArr", flags({5}), 3},
    {"Symbol23_729", 5, "MArr2", 6, "HitArr", flags({43}), 3},
    {"Symbol41_1025", 7, "MArr8", 2, "HitArr", flags({42}), 3, 43},
    {"Symbol43_1046", 7, "MArr8", 1, "HitArr", flags({28}), 3, 41},
    {"Symbol45_912", 9, "MArr6", 1, "HitArr", flags({20}), 3, 32},
    {"Symbol1_1060", 12, "MArr9", 4, "PuzzleArr", puzzles({1}), 3, 1},
    {"Symbol37_932", 8, "MArr5", 1, "PuzzleArr", puzzles({4}), 3, 34},
    {"Symbol49_259", 4, "MArr1", 12, "PuzzleArr", puzzles({7}), 3, 54},
    {"Symbol8_158", 4, "MArr1", 10, "PuzzleArr", puzzles({8}), 3},
    {"Symbol70_1059", 12, "MArr9", 3, "PuzzleArr", puzzles({6}), 3},
    {"Symbol7_119", 4, "MArr1", 4, "HitArr", flags({48}), 4, 0, 3},
    // No test on frame 1: the closed look stays, whatever the record says.
    {"Symbol1copy2_80", 12, "MArr9", 1, "PuzzleArr", puzzles({1}), 1},
    {"Symbol6_347", 4, "MArr1", 14, "HitArr", flags({24}), 1},
    {"Symbol130_1101", 14, "MArr10", 2, "HitArr", flags({28}), 1},
};

TEST(CloseupViews, EveryCloseShowsTheClosedLookTheRecordAsksForAtOnce) {
  enum class Event { Pending, Done, DoneAndTaken };
  for (const ViewCase& c : kViewCases) {
    for (Event event : {Event::Pending, Event::Done, Event::DoneAndTaken}) {
      if (event == Event::DoneAndTaken && !c.released) continue;
      SCOPED_TRACE(std::string(c.cls) + " event " + k(int(event)));
      std::vector<std::pair<std::string, std::string>> fields{{c.list, members(c.view)}};
      if (event != Event::Pending) fields.emplace_back(c.field, c.done);
      if (event == Event::DoneAndTaken) {
        fields.emplace_back("ObjArr", flags({c.released}));
        fields.emplace_back("array", "[" + k(c.released) + "]");
      }
      CraftedSave save(c.scene, fields);
      const std::string m = "board.m" + k(c.view);
      const int closed = event == Event::Pending ? 1 : c.closedWhenDone;
      const int open = event == Event::Pending ? 2 : c.openWhenDone;
      std::string script = "expect " + m + ".frame == " + k(closed) + "\n";
      if (closed == 3 && c.released)
        script += "expect " + m + ".pt2.visible == " + (event == Event::Done ? "true" : "false") + "\n";
      script += "tap board.d" + k(c.view) + "\n" + "expect " + m + ".frame == " + k(open) + "\n" +
                "expect MyVar.HitClip == true\n" + "tap " + m + ".Down_btn\n" + "expect " + m +
                ".frame == " + k(closed) + "\n" + "expect MyVar.HitClip == false\nexpect gate == open\n";
      auto r = save.continueWith(script);
      EXPECT_EQ(r.exit, 0) << failure(r);
      EXPECT_TRUE(save.errors().empty()) << save.errors().front();
    }
  }
}

// The spots inside these views move them to frame 3 when their use ends; the view keeps its spots
// (the same instances), its back control works, and the look after both uses of view 14 is open too.
TEST(CloseupViews, AViewMovedToFrameThreeFromInsideKeepsItsSpotsAndItsBackControl) {
  struct Case {
    int view;
    const char* spot;
    int usedBefore;   // the item whose use the record already holds
    int frameAfter;   // where the jump to frame 3 comes to rest
    int closedAfter;  // the closed look after the back control
  };
  const Case cases[] = {
      {14, "Symbol54_237", 0, 3, 1},
      {14, "Symbol54_237", 24, 4, 1},
      {4, "Symbol82_850", 48, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("view " + k(c.view) + " used " + k(c.usedBefore));
    CraftedSave save(4, {});
    const std::string m = "board.m" + k(c.view);
    auto r = save.continueWith("tap board.d" + k(c.view) + "\nexpect " + m + ".frame == 2\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    Clip* spot = &save.clip(m + "." + c.spot);
    if (c.usedBefore) put(save.my().HitArr, c.usedBefore, 0);
    save.clip(m).gotoAndStop(3);
    EXPECT_EQ(&save.clip(m + "." + c.spot), spot);
    r = save.run("expect " + m + ".frame == " + k(c.frameAfter) + "\n" + "expect " + m +
                 ".Down_btn.visible == true\n" + "tap " + m + ".Down_btn\n" + "expect " + m +
                 ".frame == " + k(c.closedAfter) + "\n" + "expect MyVar.HitClip == false\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

struct ClueCase {
  int scene;
  const char* list;
  int view;
  int entry;
};

TEST(ClueViews, EveryOpeningRecordsTheClue) {
  const ClueCase cases[] = {
      {5, "MArr2", 9, 2},  {14, "MArr10", 1, 3}, {9, "MArr6", 3, 4},
      {4, "MArr1", 16, 8}, {4, "MArr1", 17, 14}, {5, "MArr2", 3, 16},
  };
  for (const ClueCase& c : cases) {
    SCOPED_TRACE("openArr " + k(c.entry));
    CraftedSave save(c.scene, {{c.list, members(c.view)}});
    const std::string entry = "MyVar.openArr[" + k(c.entry) + "]";
    auto r = save.continueWith("expect " + entry + " == " + k(c.entry) + "\n" + "tap board.d" + k(c.view) +
                               "\n" + "expect " + entry + " == 0\n" + "tap board.m" + k(c.view) +
                               ".Down_btn\n" + "expect " + entry + " == 0\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
    // Set back by hand, the next opening records it again.
    put(save.my().openArr, c.entry, c.entry);
    r = save.run("tap board.d" + k(c.view) + "\nexpect " + entry + " == 0\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

// One step before the end: item 61 held and item 39 already in the front door's lock. The player uses
// item 61 and the game plays its closing animation to the final page; play again starts a new game.
TEST(ExitView, UsingItem61EndsTheGameOnTheFinalPageWithTheScore) {
  CraftedSave save(4, {{"HitArr", flags({39})},
                       {"array", "[61]"},
                       {"score", "500"},
                       {"MArr1", "[\"\", 4, 6, 13, 14, 15, 16, 17, 20]"}});
  auto r = save.continueWith(
      "tap board.d20\n"
      "select 61\n"
      "tap board.m20.Symbol74_187.mc2\n"
      "expect MyVar.HitArr[61] == 0\n"
      "expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 15, 16, 17]\n"
      "expect gate == closed\n"
      "wait-until root.label == \"finalpages\" 8000\n"
      "expect gate == open\n"
      "expect Ads.gameStatus == true\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string score = std::to_string(save.session().ads().score);
  EXPECT_GE(save.session().ads().score, 500);
  EXPECT_EQ(save.clip("total_txt").text, score);
  r = save.run(
      "tap again_btn\n"
      "expect root.label == \"playpage\"\n"
      "expect MyVar.HitArr[61] == 1\n"
      "expect store.size == 0\n"
      "tap play_btn\n"
      "tap next_btn\n"
      "expect root.label == \"main\"\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// Played from frame 3 with the gate closed, as the last use of the game starts it.
TEST(ExitView, TheClosingAnimationHidesTheArrowsPlaysOutAndEndsOnTheFinalPage) {
  CraftedSave save(4, {{"HitArr", flags({39})}, {"array", "[61]"}, {"score", "500"}});
  auto r = save.continueWith("tap board.d20\nexpect board.m20.frame == 2\nexpect item 61.button == true\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  put(save.my().HitArr, 61, 0);
  save.session().ads().DisabledFunc();
  save.clip("board.m20").gotoAndPlay(3);
  r = save.run(
      "expect Right_btn.visible == false\n"
      "expect Left_btn.visible == false\n"
      "expect Down_btn.visible == false\n"
      "expect MyVar.HitClip == false\n"
      "expect gate == closed\n"
      "wait 1800\n"
      "expect root.label == \"main\"\n"
      "expect board.m20.Down_btn.onstage == false\n"
      "expect gate == closed\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  EXPECT_LT(save.clip("board.m20.leafL").scaleX, 0.2);  // the front door has swung open
  r = save.run(
      "wait-until root.label == \"finalpages\" 3000\n"
      "expect gate == open\n"
      "expect Ads.gameStatus == true\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // the score stands still on the final page
  Ads& ads = save.session().ads();
  const std::string score = std::to_string(ads.score);
  EXPECT_EQ(save.clip("total_txt").text, score);
  r = save.run("wait 3000\nexpect Ads.score == " + score + "\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
  EXPECT_TRUE(save.errors().empty()) << save.errors().front();
}

}  // namespace
}  // namespace er
