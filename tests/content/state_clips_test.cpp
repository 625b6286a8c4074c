// The small clips whose look follows the record or a tap, played through the driver: the state ladder,
// the mover that waits for item 56 and the clip that pauses it, the horses, the tap reactions and the
// animations that hold the input gate while they play. The horses' and the tap reactions' plain plays lie
// in tests/scripts/state_clips/.
#include <gtest/gtest.h>

#include "content/zoom_board.h"
#include "tests/content/crafted_save.h"

namespace er {
namespace {

using testing::CraftedSave;
using testing::failure;
using testing::flags;

std::string k(int n) { return std::to_string(n); }

// openArr with the given entries done (the others hold their own index).
std::string openings(std::initializer_list<int> done) {
  // Slot 0 is a filler, so entry i stands at index i. With openings({20}) index 20 holds 0, while
  // 19 and 21 still hold their own numbers.
  std::string s = "[\"\"";
  for (int i = 1; i <= 26; ++i) {
    bool zero = false;
    for (int d : done) zero = zero || d == i;
    s += "," + (zero ? std::string("0") : k(i));
  }
  return s + "]";
}

constexpr char kLadder[] = "board.m15.Symbol68copy7_210";

TEST(StateLadder, RestsOnTheFrameAfterTheLastStepDone) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> fields;
    int frame;
  };
  const Case cases[] = {
      {{}, 1},
      {{{"HitArr", flags({62})}}, 2},
      {{{"HitArr", flags({62})}, {"openArr", openings({20})}}, 3},
      {{{"HitArr", flags({62})}, {"openArr", openings({20, 21, 22, 23, 24})}}, 7},
      // the sixth placing of item 63
      {{{"HitArr", flags({62})}, {"openArr", openings({20, 21, 22, 23, 24, 25})}}, 8},
      {{{"HitArr", flags({62})},
        {"openArr", openings({20, 21, 22, 23, 24, 25})},
        {"ObjArr", flags({56})},
        {"array", "[56]"}},
       9},
      // a later step without the one before it does not count
      {{{"HitArr", flags({62})}, {"openArr", openings({21, 22})}}, 2},
      {{{"ObjArr", flags({56})}, {"array", "[56]"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + k(c.frame));
    CraftedSave save(4, c.fields);
    auto r = save.continueWith("expect " + std::string(kLadder) + ".frame == " + k(c.frame) +
                               "\nwait 2000\nexpect " + kLadder + ".frame == " + k(c.frame) + "\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

TEST(StateLadder, ReadsTheRecordOnlyWhenItIsBuiltAgainAtTheNextClose) {
  CraftedSave save(4, {{"HitArr", flags({62})}});
  auto r = save.continueWith("expect " + std::string(kLadder) + ".frame == 2\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // The record is changed directly, without a tap, so nothing on screen is told of it. The ladder
  // must stay on 2 through the wait and reach 3 only after view 15 has been opened and closed.
  put(save.my().openArr, 20, 0);
  r = save.run("wait 1000\nexpect " + std::string(kLadder) + ".frame == 2\n" +
               "tap board.d15\ntap board.m15.Down_btn\n" + "expect " + kLadder + ".frame == 3\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

constexpr char kMover[] = "board.fish.mover";
constexpr char kReact[] = "board.fish.mover.Symbol4copy13_876";

// Script prefix that leads a new game to scene f1. The label check at its end makes a wrong turn
// fail here and not later as a puzzling missing clip.
std::string inF1() {
  return std::string(testing::kInFirstRoom) + "tap Left_btn\nexpect root.label == \"f1\"\n";
}

TEST(Mover, LoopsWithoutRestUntilItem56IsUsed) {
  Driver d;
  // Once item 56 is used the mover rests on frame 161 or 319. Passing 300, falling below 5 and
  // then passing 170 takes it over both, so neither holds it while the item is unused.
  auto r = testing::runScript(d, inF1() + "wait-until " + kMover + ".frame > 300 12000\n" + "wait-until " +
                                     kMover + ".frame < 5 1000\n" + "wait-until " + kMover +
                                     ".frame > 170 7000\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// The item-56 spot halts the mover at its use and lets it play on when its animation ends; the mover
// then rests on the next of its waiting frames.
TEST(Mover, ResumedAfterItem56ItRestsOnTheNextWaitingFrame) {
  // Each pair is the frame where the mover is halted and the one where it must rest after play().
  // From 160 the next waiting frame is 161, but a mover halted on 161 itself moves on to 319.
  const std::pair<int, int> cases[] = {{50, 161}, {160, 161}, {161, 319}, {200, 319}};
  for (auto [haltedAt, restsOn] : cases) {
    SCOPED_TRACE("halted at " + k(haltedAt));
    Driver d;
    auto r = testing::runScript(d, inF1() + "wait-until " + kMover + ".frame == " + k(haltedAt) + " 12000\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    Session& s = d.app()->session();
    Clip& mover = *findClip(s.stage().root(), kMover).clip;
    // Stopping the mover and marking item 56 by hand stands in for the use of the spot, so that
    // the halt falls on the exact frame of the case.
    mover.stop();
    put(s.myVar().HitArr, 56, 0);
    r = testing::runScript(d, "wait 600\nexpect " + std::string(kMover) + ".frame == " + k(haltedAt) + "\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    mover.play();
    // The wait must outlast the longest trip, the 158 frames from 161 to 319. A mover that failed
    // to rest would have run past its frame by then.
    r = testing::runScript(d, "wait 11000\nexpect " + std::string(kMover) + ".frame == " + k(restsOn) + "\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

TEST(Mover, ALaterCreationAfterItem56RestsOnFrameOne) {
  CraftedSave save(5, {{"HitArr", flags({56})}});
  // A mover created with item 56 already used must not start at all. The 3000 ms give it time to
  // leave frame 1 if it were playing.
  auto r = save.continueWith("wait 3000\nexpect " + std::string(kMover) + ".frame == 1\n" +
                             "expect board.fish.visible == false\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

// The item-56 spot and its child lie on every frame of the mover as one instance, so that a resumed
// mover never rebuilds the clip whose child reopens the input gate.
TEST(Mover, TheItem56SpotIsOneInstanceOnEveryFrame) {
  Driver d;
  auto r = testing::runScript(d, inF1());
  ASSERT_EQ(r.exit, 0) << failure(r);
  Clip& root = d.app()->session().stage().root();
  const std::string spot = std::string(kMover) + ".Symbol5copy16_879";
  Clip* before = findClip(root, spot).clip;
  Clip* child = findClip(root, spot + ".d1").clip;
  ASSERT_NE(before, nullptr);
  ASSERT_NE(child, nullptr);
  // The samples are spread over 12 seconds so that they fall on many frames of the mover.
  // Addresses are compared because a rebuilt clip could look the same to a script.
  for (int i = 0; i < 12; ++i) {
    r = testing::runScript(d, "wait 1000\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    EXPECT_EQ(findClip(root, spot).clip, before);
    EXPECT_EQ(findClip(root, spot + ".d1").clip, child);
  }
}

TEST(PauseAndReact, AClickPausesTheMoverForTheReactionAndAClickDuringItRestartsIt) {
  Driver d;
  auto r = testing::runScript(d, inF1());
  ASSERT_EQ(r.exit, 0) << failure(r);
  Clip& mover = *findClip(d.app()->session().stage().root(), kMover).clip;
  const std::string react(kReact);
  r = testing::runScript(d, "tap " + react + ".mc\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  const int pausedAt = mover.currentFrame();
  // The second click comes 600 ms after the first. A reaction is over within 1500 ms, so the first
  // would have ended at most 900 ms after the second click. The mover still being paused 1300 ms
  // after that click shows that the reaction began anew. The gate stays open meanwhile, which is
  // what lets the second click through.
  r = testing::runScript(d, "expect gate == open\nwait 600\n" + std::string("expect ") + kMover +
                                ".frame == " + k(pausedAt) + "\nexpect " + react + ".frame > 10\n" +
                                // a click during the reaction starts it again
                                "tap " + react + ".mc\nexpect " + react + ".frame == 2\n" +
                                "wait 1300\nexpect " + kMover + ".frame == " + k(pausedAt) + "\nwait 200\n" +
                                "expect " + react + ".frame == 1\nwait 300\nexpect " + kMover + ".frame > " +
                                k(pausedAt) + "\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
}

TEST(PauseAndReact, AClickAfterItem56DoesNothing) {
  Driver d;
  auto r = testing::runScript(d, inF1());
  ASSERT_EQ(r.exit, 0) << failure(r);
  put(d.app()->session().myVar().HitArr, 56, 0);
  Clip& mover = *findClip(d.app()->session().stage().root(), kMover).clip;
  r = testing::runScript(d, "tap " + std::string(kReact) + ".mc\nexpect " + kReact + ".frame == 1\n");
  EXPECT_EQ(r.exit, 0) << failure(r);
  // The ignored click must not pause the mover either. Marking item 56 does not stop it by itself:
  // it plays on until it reaches a waiting frame.
  EXPECT_TRUE(mover.isPlaying());
}

// The ring of six runs for as long as the blocker is on screen, until the socket's last item stops it.
TEST(Ring, TheStonesGlowInTurnUntilTheSocketStopsThemForGood) {
  Driver d;
  auto r = testing::runScript(d, std::string(testing::kInFirstRoom) +
                                     "tap Left_btn\ntap Right_btn\nexpect root.label == \"f2\"\n"
                                     "wait-until board.dor.m4.frame > 1 6000\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // Calls the board's own function in place of filling the socket. The wait for m4 before it makes
  // sure that the ring is stopped in the middle of a turn.
  findClip(d.app()->session().stage().root(), "board").clip->as<ZoomBoard>()->stoneFun();
  std::string still = "expect board.dor.frame == 2\n";
  for (int m = 1; m <= 6; ++m) still += "expect board.dor.m" + k(m) + ".frame == 1\n";
  // The first check shows that the stones go dark at once, the second that the ring has not
  // started again 8000 ms later.
  r = testing::runScript(d, still + "wait 8000\n" + still);
  EXPECT_EQ(r.exit, 0) << failure(r);
}

constexpr char kHorse[] = "@Symbol4copy2_819.horse";

TEST(Horse, TheTailLoopGoesOnAcrossTheSwitch) {
  CraftedSave save(11, {});
  auto r = save.continueWith("wait 310\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  const std::string loop = std::string(kHorse) + ".ss";
  Clip* atRest = &save.clip(loop);
  const int before = atRest->currentFrame();
  // A tail loop that started afresh would be on frame 1, so the comparison below proves something
  // only if the old one has moved on.
  ASSERT_GT(before, 1);
  r = save.run("tap " + std::string(kHorse) + "\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // The same path now finds another instance, the one on the horse's reacting frame. It must take
  // over the frame of the instance it replaces and keep playing.
  Clip* reacting = &save.clip(loop);
  EXPECT_NE(reacting, atRest);
  EXPECT_EQ(reacting->currentFrame(), before);
  EXPECT_TRUE(reacting->isPlaying());
  r = save.run("wait 400\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  // The 400 ms advance the loop by 12 of its 24 frames, counted from 1: from 10 it reaches 22,
  // from 20 it wraps to 8. The horse has returned to rest by then, so the position has survived
  // the switch back as well.
  EXPECT_EQ(save.clip(loop).currentFrame(), (before - 1 + 12) % 24 + 1);
}

constexpr char kGiver[] = "board.m4.Symbol78copy_812.Symbol6copy_827";

// Their holders play them from frame 2; the gate opens again near their end and they come to rest.
TEST(GateHoldingAnimations, PlayedFromFrameTwoTheyCloseTheGateAndOpenItAgain) {
  struct Case {
    int scene;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string opener;  // the taps that bring the clip on screen
    std::string path;
    int opensAt, restsOn;
  };
  // The last two numbers are the frame on which the gate opens and the one where the clip stays.
  // Two clips stop one frame after opening the gate; the third wraps from 36 to 1.
  const Case cases[] = {
      {8, {}, "", "board.Symbol435_946.m1", 12, 13},
      {5, {{"MArr2", "[\"\", 12]"}}, "tap board.d12\n", "board.m12.Symbol87_698.m3", 13, 14},
      {11, {}, "", "@Symbol4copy3_718.mc1", 36, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    CraftedSave save(c.scene, c.fields);
    // The gate has to be open before the clip is played, otherwise the closed gate checked below
    // might come from the taps that opened the view.
    auto r = save.continueWith(c.opener + "expect gate == open\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    save.clip(c.path).gotoAndPlay(2);
    r = save.run("expect gate == closed\nwait-until gate == open 2000\nexpect " + c.path +
                 ".frame == " + k(c.opensAt) + "\nwait 1000\nexpect " + c.path + ".frame == " + k(c.restsOn) +
                 "\nexpect gate == open\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
  }
}

}  // namespace
}  // namespace er
