// The dial locks, the eleven lights, watch and repeat and the four-seal socket, each solved by taps
// read from its own table, with the gate open again once its success has played.
#include <string>
#include <utility>

#include "puzzles/dial_table.h"
#include "puzzles/sequence_table.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er {
namespace {

using testing::PuzzleGame;
using testing::step;

// One dial lock as the tests drive it: the table row it follows, the place of its view, and what
// it shows and gives once solved. The row is held by reference, so the taps follow whatever
// combination kDials holds.
struct Lock {
  const DialRow& dials;
  const char* scene;
  // openFace writes through this member pointer, so each lock resets only the list that belongs to
  // its own scene.
  List MyVarFields::*list;
  const char* view;
  // Serves as the entry put in the list and as the suffix of the board.d button that opens the
  // view; it must agree with the number in view, as 4 does with board.m4.
  int zoom;
  // Item id whose ObjArr entry must read 0 once pt2 has been tapped.
  int reward;
  // Frame on which the success has played and the gate is open again.
  int solvedFrame;
};

const Lock kLocks[] = {
    {kDials[0], "f8", &MyVarFields::MArr9, "board.m4", 4, 1, 9},
    {kDials[1], "f10", &MyVarFields::MArr10, "board.m3", 3, 11, 7},
};

std::string dial(const Lock& l, int k) {
  return std::string(l.view) + "." + l.dials.cls + ".d" + std::to_string(k);
}

// Taps that turn every dial to its target from the start, the last dial one short: the next tap on it
// completes the combination.
std::string combination(const Lock& l) {
  std::string taps;
  // Entry 0 of crctArr is skipped, so the last index is also the number of the last dial: five
  // entries mean d1 to d4.
  const int last = int(l.dials.crctArr.size()) - 1;
  // A dial starts on frame 1, so a target of 4 takes three taps, or two on the last dial. The last
  // target must be at least 2; with 1 there is no tap to hold back and the completing tap would
  // turn the dial past it.
  for (int k = 1; k <= last; ++k)
    for (int t = 1; t < l.dials.crctArr[size_t(k)] - (k == last); ++t) taps += "tap " + dial(l, k) + "\n";
  return taps;
}

void openFace(PuzzleGame& g, const Lock& l, bool clueSeen) {
  g.my().*l.list = {"", l.zoom};
  // An entry that holds its own index means the clue is still unseen; 0 means seen.
  put(g.my().openArr, l.dials.clueEntry, clueSeen ? 0 : l.dials.clueEntry);
  g.enter(l.scene);
  const std::string lock = std::string(l.view) + "." + l.dials.cls;
  // Tapping mc1 brings the lock to frame 2, its dial face. The view's own Down_btn is hidden
  // there, so a script must leave by the lock's Down_btn first.
  ASSERT_TRUE(g.play("tap board.d" + std::to_string(l.zoom) + "\ntap " + lock + ".mc1\nexpect " + lock +
                     ".frame == 2\nexpect " + l.view + ".Down_btn.visible == false\n"));
}

TEST(DialLock, OpensOnTheCompletingTapWithAClickOnEveryTap) {
  for (const Lock& l : kLocks) {
    SCOPED_TRACE(l.dials.cls);
    PuzzleGame g;
    // A failed ASSERT inside openFace returns only from that helper; this wrapper stops the test
    // too, so no taps are sent to a face that never opened.
    ASSERT_NO_FATAL_FAILURE(openFace(g, l, true));
    const std::string lock = std::string(l.view) + "." + l.dials.cls;
    std::string taps = combination(l);
    size_t count = 0;
    // Each generated line holds the word tap once, so the matches equal the taps. A dial path
    // containing that word would upset the count.
    for (size_t at = taps.find("tap"); at != std::string::npos; at = taps.find("tap", at + 1)) ++count;
    // the last dial, one short of its target, then the completing tap
    const int last = int(l.dials.crctArr.size()) - 1;
    // The log is cleared after the face is opened, so the sound count covers the dial taps alone.
    // It is compared before the completing tap, while the gate is still open and the lock is on
    // frame 2.
    ASSERT_TRUE(g.play(
        "clear-log\n" + taps + "expect sound.count == " + std::to_string(count) +
        "\nexpect sound.last == \"click\"\nexpect " + lock + ".frame == 2\nexpect gate == open\n" + "tap " +
        dial(l, last) + "\n" + "expect gate == closed\nexpect MyVar.PuzzleArr[" +
        std::to_string(l.dials.cls == std::string("Symbol69_83") ? 1 : 2) + "] == \"Done\"\n" + "expect " +
        dial(l, 1) + ".button == false\n" + "wait 200\nexpect " + lock + ".frame >= 3\n" + "wait-until " +
        lock + ".frame == " + std::to_string(l.solvedFrame) + " 2000\nexpect gate == open\nexpect " + l.view +
        ".Down_btn.visible == true\n" + "tap " + lock +
        ".pt2\nwait-until gate == open 2000\nexpect MyVar.ObjArr[" + std::to_string(l.reward) + "] == 0\n"));
  }
}

TEST(DialLock, ACombinationBeforeTheClueIsRefusedAndADialOnItsLastSymbolStillClicks) {
  const Lock& l = kLocks[1];
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(openFace(g, l, false));
  const std::string lock = std::string(l.view) + "." + l.dials.cls;
  const int last = int(l.dials.crctArr.size()) - 1;
  // The full combination is entered here, completing tap included, so only the unseen clue can
  // hold the lock on frame 2 with its PuzzleArr entry unchanged.
  ASSERT_TRUE(g.play(combination(l) + "tap " + dial(l, last) + "\nwait 500\nexpect " + lock +
                     ".frame == 2\nexpect MyVar.PuzzleArr[2] == \"2\"\n" + "expect " + lock +
                     ".hint.visible == false\n"));
  // the clue seen now: the hint waits for the next entry of the face, and the dials start afresh
  put(g.my().openArr, l.dials.clueEntry, 0);
  // Two taps more than there are symbols run past the end from any start: even from frame 1, the
  // last symbol is reached after symbols - 1 taps and three more follow.
  std::string spin;
  for (int t = 0; t < l.dials.symbols + 2; ++t) spin += "tap " + dial(l, 1) + "\n";
  // Leaving and reopening the face matters: combination counts from frame 1, so it would miss its
  // targets if the dials stayed where the spin left them.
  ASSERT_TRUE(g.play("expect " + lock + ".hint.visible == false\nclear-log\n" + spin + "expect " +
                     dial(l, 1) + ".frame == " + std::to_string(l.dials.symbols) +
                     "\nexpect sound.count == " + std::to_string(l.dials.symbols + 2) + "\n" + "tap " + lock +
                     ".Down_btn\nexpect " + l.view + ".Down_btn.visible == true\ntap " + lock +
                     ".mc1\nexpect " + dial(l, 1) + ".frame == 1\n" + "expect " + lock +
                     ".hint.visible == true\n" + combination(l) + "tap " + dial(l, last) +
                     "\nexpect MyVar.PuzzleArr[2] == \"Done\"\nwait-until " + lock + ".frame == 7 2000\n" +
                     "expect gate == open\n"));
}

// Item 11 and item 60 lie in the same view; whichever is taken last retires it.
TEST(DialLock, TheFourDialRewardRetiresItsViewOnlyWithItem60Taken) {
  for (bool sixtyFirst : {true, false}) {
    PuzzleGame g;
    const Lock& l = kLocks[1];
    g.my().MArr10 = {"", 3};
    // Marking the lock solved before the scene is entered makes the view open straight on frame 7
    // with the reward in reach, so no dial has to be turned.
    put(g.my().PuzzleArr, 2, "Done");
    if (sixtyFirst) put(g.my().ObjArr, 60, 0);
    g.enter("f10");
    ASSERT_TRUE(g.play("tap board.d3\nexpect board.m3.Symbol81_862.frame == 7\n" +
                       step("board.m3.Symbol81_862.pt2")));
    EXPECT_EQ(g.my().MArr10, (sixtyFirst ? List{""} : List{"", 3})) << l.dials.cls;
  }
}

TEST(ElevenLights, RefusedBeforeTheClueAndSolvedAfterIt) {
  PuzzleGame g;
  g.hold({25});
  g.enter("f4");
  auto lights = [] {
    std::string taps;
    // The wait after each tap lets the gate open again before the next light is pressed.
    for (int k : kLightOrder) taps += "tap board.Symbol435_946.m" + std::to_string(k) + "\nwait 500\n";
    return taps;
  };
  ASSERT_TRUE(g.play(lights() +
                     "expect MyVar.PuzzleArr[3] == \"3\"\nexpect board.Symbol435_946.m1.frame == 1\n"
                     "expect gate == open\nexpect MyVar.array == [25]\n"));
  // Item 25 is held in both rounds, so the clue is the one condition that changes between the
  // refusal and the solution, which also spends the item.
  put(g.my().openArr, kLightClueEntry, 0);
  ASSERT_TRUE(g.play(lights() + "expect MyVar.PuzzleArr[3] == \"Done\"\nexpect MyVar.array.length == 0\n"
                                "expect MyVar.MArr5 == [\"\", 1]\nexpect gate == open\n"
                                "expect board.Symbol435_946.m5.label == \"end\"\n"
                                "tap board.d1\nexpect board.m1.frame == 2\n"));
}

TEST(ElevenLights, TheFirstLightTwiceResets) {
  PuzzleGame g;
  g.hold({25});
  put(g.my().openArr, kLightClueEntry, 0);
  g.enter("f4");
  ASSERT_TRUE(
      g.play("tap board.Symbol435_946.m1\nwait 500\nexpect board.Symbol435_946.m1.label == \"end\"\n"
             "tap board.Symbol435_946.m1\nexpect gate == closed\nwait 200\nexpect gate == open\n"
             "expect board.Symbol435_946.m1.frame == 1\n"
             // the attempt is lost: the order starts again from its first light
             "tap board.Symbol435_946.m2\nwait 300\nexpect board.Symbol435_946.m2.frame == 1\n"));
}

// The lamps stand close in their sky: a finger anywhere on a lamp's 52 px square lights that lamp alone.
TEST(ElevenLights, AFingerAnywhereOnALampLightsThatLamp) {
  PuzzleGame g;
  g.hold({25});
  g.enter("f4");
  Stage& stage = g.driver().app()->session().stage();
  for (int k = 1; k <= kLightCount; ++k) {
    // Half of 52 is 26, so the four taps fall on the corners of the square: a lamp centred on x
    // 100 is tapped at 74 and 126.
    for (auto [dx, dy] : {std::pair{-26, -26}, {26, -26}, {-26, 26}, {26, 26}}) {
      SCOPED_TRACE("m" + std::to_string(k) + " at " + std::to_string(dx) + ", " + std::to_string(dy));
      Clip& lights = g.ctx().child("board").get("Symbol435_946");
      Rect r = stage.stageBounds(lights.get("m" + std::to_string(k)));
      ASSERT_TRUE(g.play("tap-at " + std::to_string(int(r.x + r.w / 2 + dx)) + " " +
                         std::to_string(int(r.y + r.h / 2 + dy)) + "\n"));
      // Lamp k must have left frame 1 and the others must be on it, so a lamp left lit by an
      // earlier round fails here too.
      for (int j = 1; j <= kLightCount; ++j)
        EXPECT_EQ(lights.get("m" + std::to_string(j)).currentFrame() == 1, j != k) << "m" << j;
      ASSERT_TRUE(g.play("wait-until gate == open 1000\nwait 100\n"));
    }
  }
}

// Without item 25 held its removal would miss, and item 25 would stay in the strip for good once taken.
TEST(ElevenLights, TheSolutionWaitsForItem25InTheStrip) {
  PuzzleGame g;
  // With the clue already seen, the missing item is all that stands between this order and the
  // solution.
  put(g.my().openArr, kLightClueEntry, 0);
  g.enter("f4");
  std::string taps;
  for (int k : kLightOrder) taps += "tap board.Symbol435_946.m" + std::to_string(k) + "\nwait 500\n";
  ASSERT_TRUE(g.play(taps + "expect MyVar.PuzzleArr[3] == \"3\"\nexpect gate == open\n"));
}

const std::string kWatch = "board.m3.Symbol71_285";

std::string watchPiece(int k) { return kWatch + ".m" + std::to_string(k); }

// Opens the watch and sits through its demonstration. The gate stays closed and gtn shows while it
// runs, so the caller's first tap counts only after this returns.
void toTheWatch(PuzzleGame& g) {
  g.my().MArr9 = {"", 3};
  g.enter("f8");
  ASSERT_TRUE(g.play("tap board.d3\ntap " + kWatch + ".rc\nexpect gate == closed\nexpect " + kWatch +
                     ".gtn.visible == true\nwait-until gate == open 6000\nexpect " + kWatch +
                     ".gtn.visible == false\n"));
}

TEST(WatchAndRepeat, TheDemonstratedOrderSolvesItAndItsRewardWaitsOnReentry) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheWatch(g));
  std::string taps;
  // Every accepted tap closes the gate for a while; the two seconds let it open before the next
  // piece is tapped.
  for (int k : kWatchOrder) taps += "tap " + watchPiece(k) + "\nexpect gate == closed\nwait 2000\n";
  // Frame 19 is checked again after 500 ms to show that the success has stopped there, and once
  // more after leaving and reopening the view, where the untaken reward must still be in place.
  ASSERT_TRUE(g.play(taps + "expect gate == open\nexpect MyVar.PuzzleArr[6] == \"Done\"\nwait 500\nexpect " +
                     kWatch + ".frame >= 3\nwait-until " + kWatch + ".label == \"end\" 2000\nexpect " +
                     kWatch + ".frame == 19\nexpect gate == open\nwait 500\nexpect " + kWatch +
                     ".frame == 19\n" + "tap board.m3.Down_btn\ntap board.d3\nexpect " + kWatch +
                     ".frame == 19\nexpect " + kWatch + ".pt2.visible == true\n" + step(kWatch + ".pt2") +
                     "expect MyVar.ObjArr[52] == 0\n" + "expect MyVar.MArr9 == [\"\"]\n"));
}

TEST(WatchAndRepeat, AWrongTapRestartsTheDemonstrationWithThePiecesBack) {
  PuzzleGame g;
  ASSERT_NO_FATAL_FAILURE(toTheWatch(g));
  const std::string home1 = "expect " + watchPiece(1) + ".x == 120\n";
  // Pieces 1 and 2 are a right beginning and move, 1 from x 120 to 490 and 2 from y 60 to 265.
  // Piece 4 is wrong as the third, so both must be home at once and the demonstration running
  // again.
  ASSERT_TRUE(g.play(
      "tap " + watchPiece(1) + "\nwait 2000\ntap " + watchPiece(2) + "\nwait 2000\nexpect " + watchPiece(1) +
      ".x == 490\nexpect " + watchPiece(2) + ".y == 265\ntap " + watchPiece(4) + "\n" + home1 + "expect " +
      watchPiece(2) + ".y == 60\nexpect " + kWatch + ".frame == 2\nexpect gate == closed\nexpect " + kWatch +
      ".gtn.visible == true\nwait-until gate == open 6000\nexpect MyVar.PuzzleArr[6] == \"6\"\n"));
}

// The four seals in any order; the success runs with the gate open and the seal view's reward retires it.
TEST(FourSeals, AnyOrderLeadsToTheSuccessWithTheGateOpen) {
  for (std::vector<int> order : {std::vector<int>{10, 17, 18, 19}, std::vector<int>{19, 10, 18, 17}}) {
    PuzzleGame g;
    g.hold({order[0], order[1], order[2], order[3]});
    g.enter("main");
    const std::string seals = "board.m4.Symbol82_850";
    std::string lines = "tap board.d4\ntap " + seals + ".mc1\nexpect board.m4.Down_btn.visible == false\n";
    for (size_t i = 0; i < order.size(); ++i) {
      // The same mc1 that opened the face now takes the selected seal, so each seal has to be
      // selected before the tap.
      lines += "select " + std::to_string(order[i]) + "\ntap " + seals + ".mc1\nexpect gate == closed\n";
      if (i + 1 < order.size()) {
        lines += "wait-until gate == open 1000\nexpect " + seals + ".frame == 2\n";
        // leaving and coming back keeps what is placed
        if (i == 1)
          lines += "tap " + seals + ".Down_btn\ntap " + seals + ".mc1\nexpect " + seals + ".s" +
                   std::to_string(order[0] == 10 ? 1 : 4) + ".alpha == 1\n";
      }
    }
    // The gate is checked while the frames are still running, unlike the dial locks, which keep it
    // closed until their last frame.
    lines += "wait 300\nexpect gate == open\nexpect " + seals + ".frame >= 3\n" + "wait-until " + seals +
             ".frame == 8 1000\nexpect gate == open\nexpect board.m4.Down_btn.visible == true\n" +
             step(seals + ".pt2") + "expect MyVar.ObjArr[20] == 0\n";
    ASSERT_TRUE(g.play(lines));
    // The list no longer holds 4, the number of this view, and its other entries keep their order.
    EXPECT_EQ(g.my().MArr1, (List{"", 6, 13, 14, 15, 16, 17, 20}));
  }
}

}  // namespace
}  // namespace er
