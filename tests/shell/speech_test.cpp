// Speech: each event a sighted player reads off the screen gives one spoken line on the memory double
// while the menu's switch is on, and none while it is off; the screen reader's mirror gets the line
// either way.
#include <gtest/gtest.h>

#include <string>

#include "puzzles/sequence_table.h"
#include "runtime/backends/memory/memory_platform.h"
#include "tests/puzzles/puzzle_fixture.h"

namespace er::testing {
namespace {

// One row of the table: arrange, then before, then clear-log, then event, after which line must be
// the one thing said. arrange is a plain function pointer, so its lambdas can capture nothing.
struct SpokenEvent {
  const char* what;
  void (*arrange)(PuzzleGame&);  // the record and the scene, before the player's part
  std::string before;            // driver lines that lead up to the event, not counted
  std::string event;             // the driver lines of the event itself
  std::string line;              // what is said
};

void PrintTo(const SpokenEvent& e, std::ostream* os) { *os << e.what; }

// For rows that need no preparation: the test calls arrange without asking, so a null pointer
// would not do.
void none(PuzzleGame&) {}

// The hall's tile panel in its view, both tiles placed: the player opens it.
void toTheTilePanel(PuzzleGame& g) {
  // The record is written before enter, so the hall is entered with it already in place. The rows
  // below that set both keep this order.
  g.my().MArr1 = {"", 12};
  put(g.my().HitArr, 6, 0);
  g.hold({53});
  g.enter("main");
}
// Opens the view and the panel, then uses item 53 there. The wait belongs to the lead-up, because
// a tile can be tapped only once the gate is open again.
const std::string kTilePanelOpened =
    "tap board.d12\ntap board.m12.Symbol57_262.rc\nselect 53\ntap board.m12.Symbol57_262.mc1\n"
    "wait-until gate == open 3000\n";

const SpokenEvent kEvents[] = {
    {"a hint", none, "tap board.d4\nwait-until gate == open 3000\n", "tap @Symbol579_126.hint\n",
     "Hint: Something on this shelf can be taken. Once it is yours, tap it in the strip to look at it "
     "closely."},
    {"a message", none, "tap @Symbol216copy2_369.mc\nwait 1000\n", "tap @Symbol385_1069.mc1\n",
     "Not yet: This box is locked. Its key is the prize of the four-dial lock in the Dresser in the Attic."},
    {"a scene entry", none, "", "tap Left_btn\nwait 1000\n", "Library"},
    {"a view opened", none, "", "tap board.d20\nwait 1000\n", "the front door, padlocked, its hinges rusty"},
    {"a take", none, "tap board.d16\nwait 1000\n",
     "tap board.m16.Symbol66_257.pt3\nwait-until gate == open 2000\n", "Taken: White stone"},
    {"a selection", [](PuzzleGame& g) { g.hold({5}); }, "", "select 5\n", "Screwdriver, selected"},
    {"a use",
     [](PuzzleGame& g) {
       g.my().MArr1 = {"", 3};
       g.hold({5});
       g.enter("main");
     },
     "tap board.d3\nselect 5\n", "tap board.m3.Symbol60_201.mc1\n", "Used: Screwdriver"},
    {"a gem set in the landscape",
     [](PuzzleGame& g) {
       g.hold({7});
       g.enter("f2");
     },
     "tap board.d1\nselect 7\n", "tap board.m1.Symbol88_889.mc1\n", "Used: Red gem. 1 of 4 in place"},
    {"a white stone placed",
     [](PuzzleGame& g) {
       // WhiteCount starts at 3 and the event sets one stone, which is said as 1 of 3: the line
       // counts the stones placed, not those still to come.
       put(g.my().HitArr, 15, 0);
       put(g.my().openArr, 8, 0);
       g.my().WhiteCount = 3;
       g.hold({29});
       g.enter("f3");
     },
     "tap board.d3\nwait-until board.m3.Symbol97_1037.frame == 2 1000\nselect 29\n",
     "tap board.m3.Symbol97_1037.mc2\n", "Used: White stone. 1 of 3 stones in place"},
    {"a hole drilled in the painting's machine",
     [](PuzzleGame& g) {
       g.my().MArr1 = {"", 15};
       put(g.my().HitArr, 62, 0);
       g.hold({63});
       g.enter("main");
     },
     "tap board.d15\nselect 63\n", "tap board.m15.Symbol67copy2_212.mc2\n",
     "Used: Drill. 1 of 6 holes drilled"},
    {"an item with a clue on its close-up", [](PuzzleGame& g) { g.hold({25}); }, "", "select 25\n",
     "Star chart, selected. the star chart: the observatory's eleven stars; a line with arrows joins five of "
     "them from the ringed one: star 1, then star 2, then star 3, then star 4, then star 5"},
    {"a clue view", [](PuzzleGame& g) { g.enter("f10"); }, "", "tap board.d1\nwait 1000\n",
     "an old map in the attic. an old map: boot prints lead from a hut to a red cross, passing an arrow, a "
     "triangle, a cross, a crescent moon and a ring, in that order; a circle, a square, a star, a diamond "
     "and "
     "a hexagon stand off the trail"},
    {"a focus moved by the keys", none, "focus-to board.d16\n", "key Tab\n",
     "the hall's machine, fed with fuel and worked by a drill"},
    {"a hint button focused", none,
     "tap board.d4\nwait-until gate == open 3000\nfocus-to @Symbol579_126.hint\nkey Tab\n", "key Shift+Tab\n",
     "the hint button of the hall's wall shelf"},
    {"a dial turn", [](PuzzleGame& g) { g.enter("f8"); },
     "tap board.d4\ntap board.m4.Symbol69_83.mc1\nwait-until gate == open 3000\n",
     "tap board.m4.Symbol69_83.d1\n", "the first dial of the study's box: a square"},
    {"a tile chosen", toTheTilePanel, kTilePanelOpened, "tap board.m12.Symbol57_262.m1\n",
     "place 1 of the tile panel: a red tile, chosen"},
    {"a trade of tiles", toTheTilePanel, kTilePanelOpened + "tap board.m12.Symbol57_262.m1\n",
     "tap board.m12.Symbol57_262.m2\nwait-until gate == open 3000\n",
     "place 1 of the tile panel: a yellow tile; place 2 of the tile panel: a red tile"},
    {"a button pressed in order",
     [](PuzzleGame& g) {
       g.my().MArr1 = {"", 4, 10, 13};
       g.hold({46});
       g.enter("main");
     },
     "tap board.d10\ntap board.m10.Symbol65_161.rc\nselect 46\ntap board.m10.Symbol65_161.mc1\n"
     "wait-until gate == open 3000\n",
     "tap board.m10.Symbol65_161.d3\nwait-until gate == open 3000\n",
     "the button with a green triangle stays down; 1 of 7 down"},
    {"a wrong lantern", [](PuzzleGame& g) { g.hold({25}), g.enter("f4"); }, "",
     "tap board.Symbol435_946.m2\nwait 500\n", "lantern 2 flashes; every lantern goes dark"},
    {"a right lantern",
     [](PuzzleGame& g) {
       // Lantern 1 is lit in the lead-up, so lantern 2 comes second and the line lists both. In
       // the row above, lantern 2 is tapped first and every lantern goes dark.
       g.hold({25});
       put(g.my().openArr, kLightClueEntry, 0);
       g.enter("f4");
     },
     "tap board.Symbol435_946.m1\nwait 500\n", "tap board.Symbol435_946.m2\nwait 500\n",
     "lantern 2 flashes; lit: 1, 2"},
};

class SpeechEvents : public ::testing::TestWithParam<SpokenEvent> {};

TEST_P(SpeechEvents, OneLineWhileSpeechIsOnNoneWhileOff) {
  const SpokenEvent& e = GetParam();
  // Each pass builds a new game, so the second starts with no record, selection or speech left
  // from the first.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "speech on" : "speech off");
    PuzzleGame g;
    MemorySpeech& speech = g.driver().app()->doubles().speech;
    // The off pass turns speech on first, so it tests a switch that was turned off and not just
    // the state a new game starts with.
    ASSERT_TRUE(g.play(on ? "speech on\n" : "speech on\nspeech off\n"));
    e.arrange(g);
    // clear-log drops what was said in the lead-up, the Speech on line included, so the count
    // covers the event alone.
    ASSERT_TRUE(g.play(e.before + "clear-log\n" + e.event));
    if (on) {
      ASSERT_TRUE(g.play("expect speech.count == 1\n")) << "said: " << speech.last();
      EXPECT_EQ(speech.last(), e.line);
    } else {
      // Off silences the voice alone: nothing counts as spoken, yet the mirror's last line is the
      // same text.
      ASSERT_TRUE(g.play("expect speech.count == 0\n")) << "said: " << speech.last();
      EXPECT_EQ(speech.lastMirrored(), e.line);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Speech, SpeechEvents, ::testing::ValuesIn(kEvents), [](const auto& info) {
  std::string name;
  // GoogleTest does not take spaces or punctuation in a test's name, so they are dropped: "a scene
  // entry" becomes "asceneentry". Two rows must not shrink to the same name. The cast is needed
  // because isalnum is undefined for a negative char.
  for (const char* c = info.param.what; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

// The watch-and-repeat safe shows its order one piece at a time: each is said as it lights, none cut off.
TEST(SpeechOfADemonstration, EachPieceIsSaidAsItLights) {
  PuzzleGame g;
  MemorySpeech& speech = g.driver().app()->doubles().speech;
  g.my().MArr9 = {"", 3};
  g.enter("f8");
  // The log is cleared after the view's tap, before the demonstration starts. The gate stays
  // closed while the pieces light, so waiting for it to open collects all their lines.
  ASSERT_TRUE(
      g.play("speech on\ntap board.d3\nclear-log\ntap board.m3.Symbol71_285.rc\n"
             "wait-until gate == open 8000\n"));
  std::vector<std::string> wanted;
  // The expected lines come from kWatchOrder and the whole list is compared, so a piece skipped,
  // said twice or out of turn fails.
  for (int k : kWatchOrder) wanted.push_back("piece " + std::to_string(k) + " lights");
  EXPECT_EQ(speech.spoken(), wanted);
}

// The switch is off in a new game, says when it turns on, keeps its state while the menu closes and
// opens again, and a relaunch starts with speech off again.
TEST(SpeechSwitch, OffByDefaultOnAsTappedOffAgainAfterARelaunch) {
  PuzzleGame g;
  // Frame 1 of the speech button shows on and frame 2 off. Turning on speaks one line and turning
  // off adds none, so the count stays at 1. Entering a room speaks while the switch is on, as the
  // scene entry row shows, so going through Left_btn with a count of 0 proves it off, both in the
  // new game and after the relaunch.
  ASSERT_TRUE(
      g.play("expect menubg.Symbol214_686.speech.frame == 2\n"
             "tap Left_btn\nwait 1000\nexpect speech.count == 0\n"
             "speech on\nexpect speech.last == \"Speech on\"\nexpect speech.count == 1\n"
             "tap menubtn\nexpect menubg.Symbol214_686.speech.frame == 1\ntap menubg.sytrhuj_688\n"
             "speech off\nexpect speech.count == 1\n"
             "speech on\nquit\nrelaunch\nwait-until root.label == \"playpage\" 20000\n"
             "tap play_btn\ntap next_btn\nclear-log\ntap Left_btn\nwait 1000\nexpect speech.count == 0\n"
             "expect menubg.Symbol214_686.speech.frame == 2\n"));
}

// The driver's command fails where no menu is to be had.
TEST(SpeechSwitch, TheCommandNeedsAScene) {
  // A bare driver stopped at the play page is not in a room yet, unlike PuzzleGame, whose scripts
  // above start with taps in one.
  Driver driver;
  ScriptRun r = runScript(driver, "wait-until root.label == \"playpage\" 20000\nspeech on\n");
  EXPECT_EQ(r.exit, 1);
  // The message is checked too, because exit 1 alone could also come from the wait running out.
  EXPECT_NE(r.err.find("the menu"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace er::testing
