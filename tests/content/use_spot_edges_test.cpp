// The edge cases of the use spots that a player meets and a test must reach into the game for: a flag
// shared by two spots, the spots that answer a tap without their item with a message, a spot that waits
// for another use. The rest (the opening shown once a game, the sockets filled in any order or only in
// theirs) lies in tests/scripts/use_spot_edges/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "content/hints.h"
#include "saved_world.h"
#include "shell/ads.h"

namespace er {
namespace {

using namespace testing;

std::string failure(const ScriptRun& r) { return r.out + r.err; }
MyVar& my(Driver& d) { return d.app()->session().myVar(); }
std::string str(int n) { return std::to_string(n); }

TEST(UseSpotEdges, ItemElevenUsedAtOneSpotPutsTheOtherIntoItsUsedLookAndItem57IsTakenOnce) {
  SavedWorld w;
  w.hold({11});
  auto r = w.continueIn(kF9);
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = w.play(
      "select 11\n"
      "tap board.m1.Symbol385_1069.mc1\n"
      "wait-until board.m1.Symbol385_1069.frame == 68 4000\n"
      "wait-until gate == open 1000\n"
      "tap board.m1.Symbol385_1069.pt2\n"
      "wait-until gate == open 1000\n"
      "expect MyVar.array == [57]\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // The hall's spot for item 11 lies in a view no game lists; a board that remembers it reopens it.
  my(w.driver()).MArr1.push_back(19);
  my(w.driver()).TopCount = 19;
  r = w.play(
      "tap Left_btn\n"
      "expect root.label == \"main\"\n"
      "expect board.m19.frame == 2\n"
      "expect board.m19.Symbol76_231.frame == 10\n"
      "expect board.m19.Symbol76_231.pt2.visible == false\n"
      "expect MyVar.array == [57]\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

struct MessageCase {
  int scene;
  int view;  // 0: on a closed look
  std::string path;
  int item;
  int message;
};

// The spots that answer a tap without their item; with the item no message shows.
const MessageCase kMessages[] = {
    {kF9, 0, "board.m1.Symbol385_1069", 11, 33},
    {kF1, 10, "board.m10.Symbol85copy2_765", 13, 16},
    {kF1, 10, "board.m10.cabinet.Symbol85copy_770", 26, 15},
    {kF9, 0, "board.m1.Symbol111copy_1073", 51, 32},
};

TEST(UseSpotEdges, ATapWithoutTheItemShowsTheSpotsMessageAndWithItNone) {
  for (const MessageCase& c : kMessages) {
    SCOPED_TRACE(c.path);
    SavedWorld w;
    if (c.view) w.world.MArr2.push_back(c.view);
    w.hold({c.item, 2});
    auto r = w.continueIn(c.scene);
    ASSERT_EQ(r.exit, 0) << failure(r);
    std::string open = c.view ? "tap board.d" + str(c.view) + "\n" : "";
    r = w.play(open + "tap " + c.path + ".mc1\n" + "expect panel1.frame == " + str(c.message) +
               "\n"
               "expect panel1.msg.text == \"" +
               messageText(c.message) +
               "\"\n"
               "tap panel1.closeBtn\n"
               // another item selected: the same message, and that item stays selected
               "select 2\n"
               "tap " +
               c.path + ".mc1\nexpect panel1.frame == " + str(c.message) +
               "\nexpect item 2.frame == 2\n"
               "tap panel1.closeBtn\n"
               "select " +
               str(c.item) + "\ntap " + c.path +
               ".mc1\n"
               "expect panel1.frame == 1\n"
               "expect MyVar.HitArr[" +
               str(c.item) + "] == 0\nwait-until gate == open 4000\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

TEST(UseSpotEdges, TheWallSafeRefusesItem55UntilItem24IsUsed) {
  SavedWorld w;
  w.hold({55});
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = w.play(
      "select 55\n"
      "clear-log\n"
      "tap board.m2.mc1\n"
      "expect sound.count == 0\n"
      "expect panel1.frame == 1\n"
      "expect item 55.frame == 2\n"
      "expect MyVar.HitArr[55] == 1\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  put(my(w.driver()).HitArr, 24, 0);
  r = w.play(
      "tap board.m2.mc1\n"
      "expect MyVar.HitArr[55] == 0\n"
      "wait-until board.m2.frame == 3 1000\n"
      "expect gate == open\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

}  // namespace
}  // namespace er
