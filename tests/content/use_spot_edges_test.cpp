// The edge cases of the use spots and the item sockets that a player meets: a flag shared by two spots,
// the spots that answer a tap without their item with a message, a spot that waits for another use, the
// opening shown once a game and its gate, and the sockets filled in any order or only in theirs.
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

TEST(UseSpotEdges, ASpotWithoutAMessageIgnoresAWrongTapSilently) {
  SavedWorld w;
  w.world.MArr1.push_back(3);
  w.hold({6});
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = w.play(
      "tap board.d3\n"
      "select 6\n"
      "clear-log\n"
      "tap board.m3.Symbol60_201.mc1\n"
      "expect sound.count == 0\n"
      "expect panel1.frame == 1\n"
      "expect item 6.frame == 2\n"
      "expect board.m3.Symbol60_201.frame == 1\n"
      "expect gate == open\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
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

// Its opening is shown once a game with the gate closed; built again, it waits at once with the gate
// open, also when whoever opened the view had closed it.
TEST(UseSpotEdges, TheOpeningOfView9PlaysOnceAndEitherWayLeavesTheGateOpen) {
  {
    SavedWorld w;
    w.world.MArr1.push_back(9);
    auto r = w.continueIn(kMain);
    ASSERT_EQ(r.exit, 0) << failure(r);
    r = w.play(
        "tap board.d9\n"
        "expect MyVar.openArr[11] == 0\n"
        "expect board.m9.Symbol63_358.frame == 2\n"
        "wait-until board.m9.Symbol63_358.frame == 28 2000\n"
        "expect gate == open\n"
        "tap board.m9.Down_btn\n"
        "tap board.d9\n"
        "expect board.m9.Symbol63_358.frame == 28\n"
        "expect gate == open\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
  {
    // Item 52 opens view 9 after its opening was seen: the gate that the flute closed opens again.
    SavedWorld w;
    put(w.world.openArr, 11, 0);
    w.hold({52});
    auto r = w.continueIn(kMain);
    ASSERT_EQ(r.exit, 0) << failure(r);
    r = w.play(
        "tap board.d14\n"
        "select 52\n"
        "tap board.m14.Symbol221_348.mc1\n"
        "wait-until board.m14.Symbol221_348.frame == 87 4000\n"
        "expect board.m9.Symbol63_358.frame == 28\n"
        "expect gate == open\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

TEST(UseSpotEdges, TheCrowbarSpotPlaysWithInputAllowedButTakesNoSecondTap) {
  SavedWorld w;
  w.world.MArr1.push_back(21);
  w.hold({36});
  auto r = w.continueIn(kMain);
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = w.play(
      "tap board.d21\n"
      "select 36\n"
      "tap board.m21.Symbol64_329.mc1\n"
      "wait 400\n"
      "expect gate == open\n"
      "expect board.m21.Symbol64_329.frame < 27\n"
      "wait-until board.m21.Symbol64_329.frame == 27 2000\n"
      "expect gate == open\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// The hint buttons that the spots carry answer in place, while the spot waits for its item.
TEST(UseSpotEdges, TheHintsThatSpotsCarryOpenTheirMessagesInPlace) {
  struct HintCase {
    int scene, view;
    std::string path;
    int message;
  };
  const HintCase cases[] = {
      {kF3, 1, "board.m1.Symbol127_1049.hint", 25},
      {kF3, 2, "board.m2.Symbol98_1029.hint", 26},
      {kF6, 0, "Symbol95_1010.Symbol96_1013.hint", 24},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.path);
    SavedWorld w;
    auto r = w.continueIn(c.scene);
    ASSERT_EQ(r.exit, 0) << failure(r);
    std::string open = c.view ? "tap board.d" + str(c.view) + "\n" : "tap Symbol95_1010.rc\n";
    r = w.play(open + "tap " + c.path + ".hint\nexpect panel1.frame == " + str(c.message) + "\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

// --- item sockets ---------------------------------------------------------------------------------

TEST(ItemSockets, TheGemSocketTakesItsFourItemsInAnyOrderOnePerTap) {
  const std::vector<std::vector<int>> orders = {{7, 30, 31, 8}, {8, 31, 30, 7}, {30, 8, 7, 31}};
  const std::map<int, const char*> picture = {{7, "s1"}, {30, "s2"}, {31, "s3"}, {8, "s4"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order[0]);
    SavedWorld w;
    w.hold({7, 30, 31, 8});
    auto r = w.continueIn(kF2);
    ASSERT_EQ(r.exit, 0) << failure(r);
    r = w.play("tap board.d1\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    for (size_t i = 0; i < order.size(); ++i) {
      std::string s = std::string("board.m1.Symbol88_889.") + picture.at(order[i]);
      std::string step = "expect " + s + ".alpha == 0\nselect " + str(order[i]) +
                         "\ntap board.m1.Symbol88_889.mc1\n"
                         "expect gate == closed\n";
      // The zoom leaves the board at the tap that places the fourth item, before the animation ends.
      step += i + 1 < order.size()
                  ? "expect MyVar.MArr3 == [\"\", 1]\nwait-until gate == open 1000\n"
                  : "expect MyVar.MArr3 == [\"\"]\nexpect board.m1.Symbol88_889.frame == 1\n";
      step += "wait 400\nexpect " + s + ".alpha == 1\n";
      r = w.play(step);
      ASSERT_EQ(r.exit, 0) << failure(r);
      if (i == 1) {
        // half filled, left and opened again: the placed ones show, the others are still asked for
        r = w.play("tap board.m1.Down_btn\ntap board.d1\nexpect " + s + ".alpha == 1\n");
        ASSERT_EQ(r.exit, 0) << failure(r);
      }
    }
    r = w.play(
        "wait-until board.m1.Symbol88_889.frame == 10 1000\n"
        "expect gate == open\n"
        "expect board.dor.frame == 2\n"
        "expect MyVar.array == []\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

TEST(ItemSockets, TheChestSocketTakesItsFiveItemsOnlyInTheirOrderAndThenOpensTheChest) {
  SavedWorld w;
  w.hold({34, 37, 16, 35, 38});
  auto r = w.continueIn(kF6);
  ASSERT_EQ(r.exit, 0) << failure(r);
  const char* socket = "Symbol95_1010.Symbol96_1013";
  r = w.play(std::string("tap Symbol95_1010.rc\n"
                         "expect Symbol95_1010.frame == 2\n"
                         "expect Left_btn.visible == false\n"
                         "expect Symbol95_1010.Symbol96_1013.hint.visible == true\n"
                         // 37 before 34: nothing, and 37 stays selected
                         "select 37\n"
                         "tap ") +
             socket +
             ".mc1\n"
             "expect MyVar.HitArr[37] == 1\n"
             "expect item 37.frame == 2\n"
             "expect gate == open\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  const int order[] = {34, 37, 16, 35, 38};
  for (int i = 0; i < 5; ++i) {
    r = w.play("select " + str(order[i]) + "\ntap " + socket + ".mc1\nexpect MyVar.HitArr[" + str(order[i]) +
               "] == 0\nexpect gate == closed\nwait 400\nexpect " + socket + ".s" + str(i + 1) +
               ".alpha == 1\n" + (i < 4 ? "expect gate == open\n" : ""));
    ASSERT_EQ(r.exit, 0) << failure(r);
    if (i == 1) {
      // its own back control: the left arrow again, and the chest shows the two items in
      r = w.play(
          "tap Symbol95_1010.Down_btn\n"
          "expect Left_btn.visible == true\n"
          "expect Symbol95_1010.s2.alpha == 1\n"
          "expect Symbol95_1010.s3.alpha == 0\n"
          "tap Symbol95_1010.rc\n");
      ASSERT_EQ(r.exit, 0) << failure(r);
    }
  }
  r = w.play(
      "wait-until Symbol95_1010.frame == 3 1000\n"
      "expect Left_btn.visible == true\n"
      "expect gate == closed\n"
      "wait-until Symbol95_1010.frame == 21 2000\n"
      "expect gate == open\n"
      "wait 1000\n"
      "expect Symbol95_1010.frame == 21\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(ItemSockets, FilledSocketsAreBuiltInTheirUsedState) {
  {
    SavedWorld w;
    for (int id : {34, 37, 16, 35, 38}) put(w.world.HitArr, id, 0);
    auto r = w.continueIn(kF6);
    ASSERT_EQ(r.exit, 0) << failure(r);
    r = w.play("expect Symbol95_1010.frame == 21\nexpect gate == open\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
  {
    SavedWorld w;
    for (int id : {7, 30, 31, 8}) put(w.world.HitArr, id, 0);
    w.world.MArr3 = {"", 1};
    auto r = w.continueIn(kF2);
    ASSERT_EQ(r.exit, 0) << failure(r);
    r = w.play(
        "tap board.d1\nexpect board.m1.Symbol88_889.frame == 10\nexpect board.dor.frame == 2\n"
        "expect gate == open\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

TEST(ItemSockets, AHalfFilledGemSocketContinuesAfterAKillWithItsPlacedItems) {
  SavedWorld w;
  w.hold({7, 30, 31, 8});
  auto r = w.continueIn(kF2);
  ASSERT_EQ(r.exit, 0) << failure(r);
  r = w.play(
      "tap board.d1\nselect 30\ntap board.m1.Symbol88_889.mc1\nwait-until gate == open 1000\n"
      "background\nkill\nrelaunch\n" +
      std::string(kOnPlayPage) +
      "tap loadbtn\n"
      // the view that was open is open again
      "expect board.m1.frame == 2\n"
      "expect board.m1.Symbol88_889.s2.alpha == 1\n"
      "expect board.m1.Symbol88_889.s1.alpha == 0\n"
      "expect MyVar.array == [7, 31, 8]\n"
      "select 8\ntap board.m1.Symbol88_889.mc1\nwait-until gate == open 1000\n"
      "expect board.m1.Symbol88_889.s4.alpha == 1\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

}  // namespace
}  // namespace er
