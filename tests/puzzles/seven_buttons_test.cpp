// The seven buttons in main's button box: the socket for the ring, the order, a wrong press, and what
// solving opens in the first scene.
#include <string>

#include "puzzles/sequence_table.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er {
namespace {

using testing::PuzzleGame;
using testing::step;

// Path of the button box from the root, inside view 10 of the board. The scripts append a child or
// property to it: kBox + ".d" + "3" gives "board.m10.Symbol65_161.d3", the third button.
const std::string kBox = "board.m10.Symbol65_161";

// Main's view 10 is open, the ring placed and the buttons showing.
void toTheButtons(PuzzleGame& g) {
  // Views 4 and 13 stand on either side of 10 so that the solving test can tell that 10 alone
  // leaves the list: {"", 4, 10, 13} must become {"", 4, 13}.
  g.my().MArr1 = {"", 4, 10, 13};
  g.hold({46});
  // Entered only after the list and the held item are set, so the scene starts with both and
  // board.d10 can be tapped.
  g.enter("main");
  // Each step needs the one before: the tap on rc takes the box from frame 1 to 2 and hides the
  // view's Down_btn, and item 46 must be selected before the tap on mc1. That tap closes the gate,
  // so the helper waits for it to open, 1000 ms at most, before the buttons on frame 3 are
  // pressed. The item is then used up: its HitArr entry is 0 and the strip is empty.
  ASSERT_TRUE(
      g.play("tap board.d10\n"
             "expect " +
             kBox +
             ".frame == 1\n"
             "tap " +
             kBox +
             ".rc\n"
             "expect board.m10.Down_btn.visible == false\n"
             "expect " +
             kBox +
             ".frame == 2\n"
             "select 46\n"
             "tap " +
             kBox +
             ".mc1\n"
             "expect gate == closed\n"
             "wait-until gate == open 1000\n"
             "expect " +
             kBox +
             ".frame == 3\n"
             "expect MyVar.HitArr[46] == 0\n"
             "expect MyVar.array.length == 0\n"));
}

TEST(SevenButtons, TheOrderOfTheLidSolvesItAndOpensTheWayOnAtOnce) {
  PuzzleGame g;
  // A failed assertion inside the helper returns from the helper only; this wrapper stops the test
  // too.
  ASSERT_NO_FATAL_FAILURE(toTheButtons(g));
  std::string taps;
  // The order comes from the puzzle's own table, so the test follows a change there instead of
  // checking the sequence itself.
  for (int k : kSevenButtonOrder) {
    // Checked before every press, the seventh included, so six right presses must still leave the
    // entry at "8".
    ASSERT_TRUE(g.play("expect MyVar.PuzzleArr[8] == \"8\"\n"));
    taps = "tap " + kBox + ".d" + std::to_string(k) + "\n";
    ASSERT_TRUE(g.play(taps + "expect " + kBox + ".d" + std::to_string(k) + ".label == \"a2\"\n"));
    // No wait after the last press, because the checks below must see the state at that very
    // moment. The comparison is by value, so it relies on the last button appearing once in the
    // order.
    if (k != kSevenButtonOrder.back()) {
      ASSERT_TRUE(g.play("wait-until gate == open 1100\n"));
    }
  }
  // At the seventh press: solved and view 10 gone from the board's list, before any animation.
  ASSERT_TRUE(
      g.play("expect MyVar.PuzzleArr[8] == \"Done\"\n"
             "expect MyVar.MArr1 == [\"\", 4, 13]\n"
             "expect " +
             kBox +
             ".frame == 3\n"
             "wait 1000\n"
             "expect " +
             kBox +
             ".frame >= 4\n"
             "expect board.m10.Down_btn.visible == true\n"
             "wait-until " +
             kBox +
             ".frame == 19 2000\n"
             "expect gate == open\n"
             "wait 500\n"
             "expect " +
             kBox +
             ".frame == 19\n"
             // the first scene now shows its right arrow, also after closing a zoom of its board
             "expect Right_btn.visible == false\n"
             "tap board.m10.Down_btn\n"
             "expect Right_btn.visible == true\n"
             "tap Left_btn\n"
             "tap Left_btn\n"
             "expect root.label == \"main\"\n"
             "expect Right_btn.visible == true\n"
             "tap Right_btn\n"
             "expect root.label == \"f2\"\n"));
}

// Buttons 3 and 2 are written out as the right start and 1 as a wrong third, so this test depends
// on the table's actual order. Pressed buttons rest on frame 10 and return to frame 1. The gate is
// still closed 1000 ms after the wrong press and open 100 ms later. Pressing 3 and then 2 again
// shows that the count restarted from nothing.
TEST(SevenButtons, AWrongThirdPressPopsThePressedOnesOutAndANewAttemptStartsAfterIt) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheButtons(g));
  ASSERT_TRUE(g.play("tap " + kBox +
                     ".d3\n"
                     "wait 1000\n"
                     "tap " +
                     kBox +
                     ".d2\n"
                     "wait 1000\n"
                     "expect " +
                     kBox +
                     ".d3.frame == 10\n"
                     "expect " +
                     kBox +
                     ".d2.frame == 10\n"
                     "tap " +
                     kBox +
                     ".d1\n"
                     // the pressed ones play their return, the wrong one stays still
                     "expect " +
                     kBox +
                     ".d3.label == \"a3\"\n"
                     "expect " +
                     kBox +
                     ".d2.label == \"a3\"\n"
                     "expect " +
                     kBox +
                     ".d1.frame == 1\n"
                     "expect gate == closed\n"
                     "wait 1000\n"
                     "expect gate == closed\n"
                     "wait 100\n"
                     "expect gate == open\n"
                     "expect " +
                     kBox +
                     ".d3.frame == 1\n"
                     "expect " +
                     kBox +
                     ".d2.frame == 1\n"
                     "tap " +
                     kBox +
                     ".d3\n"
                     "expect " +
                     kBox +
                     ".d3.label == \"a2\"\n"
                     "wait 1000\n"
                     "tap " +
                     kBox +
                     ".d2\n"
                     "expect " +
                     kBox +
                     ".d2.label == \"a2\"\n"
                     "expect MyVar.PuzzleArr[8] == \"8\"\n"));
}

// A press already made cannot count twice: the pressed button is unwired for the attempt.
TEST(SevenButtons, APressedButtonTakesNoSecondPress) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheButtons(g));
  // The second tap on 3 must not count as a wrong press, which would close the gate and send the
  // button back from frame 10. Button 2 is then accepted as the second press, so the attempt kept
  // its place.
  ASSERT_TRUE(g.play("tap " + kBox +
                     ".d3\n"
                     "wait 1000\n"
                     "tap " +
                     kBox +
                     ".d3\n"
                     "expect " +
                     kBox +
                     ".d3.frame == 10\n"
                     "expect gate == open\n"
                     "tap " +
                     kBox +
                     ".d2\n"
                     "expect " +
                     kBox + ".d2.label == \"a2\"\n"));
}

}  // namespace
}  // namespace er
