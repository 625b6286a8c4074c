/*
 * Checks how a stage turns a point into a target clip, how press and click travel from that target
 * up through its holders, and how clip positions map between stage and local coordinates. The
 * tests share one stage picture, so the numbers in their tables can be worked out from
 * kBoardLibrary. Listeners write one line per call into the trace as "event target>currentTarget",
 * and the tests compare that trace in order. Tables that change clips or wire listeners build a
 * new board for each row, so no row sees what an earlier one did.
 */
#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::pathOf;
using testing::TraceStage;
using Lines = std::vector<std::string>;

// Stage picture: the board fills the stage; `high` overlaps `low` on 150..200; `group` is scaled by 2 and
// holds `a` (stage 420..520 x 20..120) and `b` (stage 520..620 x 20..120) but has no picture of its own;
// `spot` shows 600..700 x 300..400 but answers only on its hit area 600..650 x 300..350.
const char* const kBoardLibrary = R"({"fps": 10, "symbols": {
  "Board": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#202020"}], "children": [
    {"name": "low", "class": "Pad", "x": 100, "y": 100},
    {"name": "high", "class": "Pad", "x": 150, "y": 150},
    {"name": "group", "class": "Group", "x": 400, "y": 0, "scale": 2},
    {"name": "spot", "class": "Spot", "x": 600, "y": 300}]},
  "Pad": {"pictures": [{"rect": [0, 0, 100, 100], "fill": "#ff0000"}]},
  "Group": {"children": [
    {"name": "a", "class": "Pad", "x": 10, "y": 10, "scale": 0.5},
    {"name": "b", "class": "Pad", "x": 60, "y": 10, "scale": 0.5}]},
  "Spot": {"pictures": [{"rect": [0, 0, 100, 100], "fill": "#00ff00"}], "hit": [0, 0, 50, 50]}
}})";

// The stage must be declared before the reference: members are built in declaration order, and
// `root` is bound to the clip that starting "Board" on `s` returns.
struct Board {
  Board() : s(kBoardLibrary), root(s.start("Board")) {}
  Clip& at(const std::string& path) { return s.at(path); }

  TraceStage s;
  Clip& root;
};

// `s` and `root` are only shorter names for parts of `board`, which is why `board` comes first.
// Tests that need a clean stage per row leave these alone and make a local Board.
class InputTest : public ::testing::Test {
 protected:
  Clip& at(const std::string& path) { return board.at(path); }

  Board board;
  TraceStage& s = board.s;
  Clip& root = board.root;
};

// Children are tried from the top down before the holder's own picture, and a clip that does not
// take the point lets it fall to whatever lies beneath. The "scaled root" row works backwards from
// a known point: 470,70 under a root scaled by 0.5 and moved by 10 appears at 10 + 235 = 245 and
// 35. In the mirrored row `high` spans 50..150 instead of 150..250, so x 100 now falls inside it.
TEST_F(InputTest, HitTestFindsTheTopmostClipThatTakesThePoint) {
  struct Row {
    const char* name;
    std::function<void(Board&)> setup;
    double x, y;
    const char* expected;
  };
  auto none = [](Board&) {};
  const Row rows[] = {
      {"topmost of overlapping siblings", none, 175, 175, "root.high"},
      {"lower sibling outside the upper one", none, 120, 120, "root.low"},
      {"the holder's own picture when no child takes it", none, 50, 50, "root"},
      {"invisible clip is skipped", [](Board& t) { t.at("root.high").visible = false; }, 175, 175,
       "root.low"},
      {"alpha 0 still hits", [](Board& t) { t.at("root.high").alpha = 0; }, 175, 175, "root.high"},
      {"not mouseEnabled passes the point below", [](Board& t) { t.at("root.high").mouseEnabled = false; },
       175, 175, "root.low"},
      {"child inside a scaled holder", none, 470, 70, "root.group.a"},
      {"its sibling inside the scaled holder", none, 570, 70, "root.group.b"},
      {"gap of a scaled holder without pictures", none, 630, 70, "root"},
      {"invisible holder hides its subtree", [](Board& t) { t.at("root.group").visible = false; }, 470, 70,
       "root"},
      {"mouseChildren false makes the holder the target for its children's pictures",
       [](Board& t) { t.at("root.group").mouseChildren = false; }, 470, 70, "root.group"},
      {"mouseChildren false ignores invisible children",
       [](Board& t) {
         // With `a` hidden, nothing under the group covers 470,70, because `b` starts at 520. The
         // group has no picture to offer instead, so the board's background takes the point.
         t.at("root.group").mouseChildren = false;
         t.at("root.group.a").visible = false;
       },
       470, 70, "root"},
      {"mouseChildren false with the holder's own switch off passes below",
       [](Board& t) {
         // With both switches off the group can neither stand in for its children nor offer them,
         // so the whole subtree is transparent to the pointer.
         t.at("root.group").mouseChildren = false;
         t.at("root.group").mouseEnabled = false;
       },
       470, 70, "root"},
      {"child switched off inside a holder without pictures",
       [](Board& t) { t.at("root.group.a").mouseEnabled = false; }, 470, 70, "root"},
      {"holder switched off still offers its children",
       [](Board& t) { t.at("root.group").mouseEnabled = false; }, 470, 70, "root.group.a"},
      {"mirrored clip", [](Board& t) { t.at("root.high").scaleX = -1; }, 100, 175, "root.high"},
      {"hit area answers", none, 610, 310, "root.spot"},
      {"a picture outside the hit area does not", none, 690, 390, "root"},
      {"scaled root", [](Board& t) { t.root.scaleX = t.root.scaleY = 0.5, t.root.x = 10; }, 10 + 470 / 2.0,
       70 / 2.0, "root.group.a"},
      {"gate closed on a child", [](Board& t) { t.root.mouseEnabled = t.root.mouseChildren = false; }, 175,
       175, "none"},
      {"gate closed on the background", [](Board& t) { t.root.mouseEnabled = t.root.mouseChildren = false; },
       50, 50, "none"},
      {"root's children switched off", [](Board& t) { t.root.mouseChildren = false; }, 175, 175, "root"},
      {"root's own switch off", [](Board& t) { t.root.mouseEnabled = false; }, 50, 50, "none"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The setup changes visibility, scale and switches for good, so a shared board would carry one
    // row's changes into the next.
    Board t;
    r.setup(t);
    EXPECT_EQ(pathOf(t.s.stage.hitTest(r.x, r.y)), r.expected);
  }
}

// A click needs the up to land on the clip that took the down; the exact point may differ, as
// 175,175 and 180,190 both lie in `high`. Being inside the pressed clip is not enough: in the
// third row 175,175 is still within `low`, but `high` covers it there, so the targets differ and
// no click follows.
TEST_F(InputTest, PressOnDownClickOnlyWhenUpOnTheSameTargetBothBubbling) {
  struct Row {
    const char* name;
    double downX, downY, upX, upY;
    Lines expected;
  };
  const Row rows[] = {
      {"down and up on one clip",
       175,
       175,
       180,
       190,
       {"press root.high>root.high", "press root.high>root", "click root.high>root.high",
        "click root.high>root"}},
      {"up on another clip", 175, 175, 120, 120, {"press root.high>root.high", "press root.high>root"}},
      {"down on one clip, up on the one above it",
       120,
       120,
       175,
       175,
       {"press root.low>root.low", "press root.low>root"}},
      {"up off the stage", 175, 175, 900, 900, {"press root.high>root.high", "press root.high>root"}},
      {"through a holder without listeners of its own",
       470,
       70,
       470,
       70,
       {"press root.group.a>root.group.a", "press root.group.a>root", "click root.group.a>root.group.a",
        "click root.group.a>root"}},
      {"on the background", 50, 50, 50, 50, {"press root>root", "click root>root"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Board t;
    // "root.group" gets no listener on purpose. The row for `root.group.a` then shows that an
    // event passes through a holder that does not listen and still reaches the root.
    for (const char* path : {"root", "root.low", "root.high", "root.group.a"}) {
      t.at(path).on("press", "trace", t.s.recorder("press"));
      t.at(path).on("click", "trace", t.s.recorder("click"));
    }
    t.s.stage.pointerDown(r.downX, r.downY);
    t.s.stage.pointerUp(r.upX, r.upY);
    EXPECT_EQ(t.s.trace, r.expected);
  }
}

// Both switches on the root have to be off to shut everything out: with only `mouseChildren` off,
// the root itself would still be the target.
TEST_F(InputTest, GateClosedEveryTapMisses) {
  root.on("click", "trace", s.recorder("click"));
  at("root.high").on("click", "trace", s.recorder("click"));
  root.mouseEnabled = root.mouseChildren = false;
  // The range takes its element type from the first pair, so that one is spelled out and the
  // others can be bare braces. The points fall on `high`, on the background and on the child of
  // the scaled holder.
  for (auto [x, y] : {std::pair{175.0, 175.0}, {50.0, 50.0}, {470.0, 70.0}}) s.tap(x, y);
  EXPECT_TRUE(s.trace.empty());
  // Opening the gate again needs no new wiring. The trace then holds just the two lines of this
  // tap, so the earlier misses were dropped and not kept for later.
  root.mouseEnabled = root.mouseChildren = true;
  s.tap(175, 175);
  EXPECT_EQ(s.trace, (Lines{"click root.high>root.high", "click root.high>root"}));
}

// Of the three ups on `high`, only the first gives a click, hence the single line in the trace.
TEST_F(InputTest, ClickNeedsTheDownOfTheSameGesture) {
  Clip& high = at("root.high");
  high.on("click", "trace", s.recorder("click"));
  s.stage.pointerDown(175, 175);
  s.stage.pointerUp(175, 175);
  // No down precedes this up. The first up has already used up the pressed target, otherwise a
  // second click would appear here.
  s.stage.pointerUp(175, 175);
  // This down lands on the background, so the root is the pressed target and the up on `high` does
  // not match it.
  s.stage.pointerDown(50, 50);
  s.stage.pointerUp(175, 175);
  EXPECT_EQ(s.trace, (Lines{"click root.high>root.high"}));
}

// The pair of event and name identifies a listener. Wiring the same pair again keeps the first
// handler, whichever form the new one has, so neither "open again" nor "plain open" shows up. The
// same name under another event is a separate entry. Listeners of one clip run in the order they
// were wired.
TEST_F(InputTest, WiringIsKeyedByEventAndHandlerName) {
  Clip& high = at("root.high");
  high.on("click", "open", s.recorder("open"));
  high.on("click", "open", s.recorder("open again"));
  high.on("click", "open", [this] { s.trace.push_back("plain open"); });
  high.on("click", "hint", s.recorder("hint"));
  high.on("press", "open", s.recorder("pressed"));
  s.tap(175, 175);
  EXPECT_EQ(s.trace,
            (Lines{"pressed root.high>root.high", "open root.high>root.high", "hint root.high>root.high"}));

  s.trace.clear();
  // Removes the click entry only; "open" under "press" stays wired and still fires on the next
  // tap. Taking off a name that was never wired changes nothing.
  high.off("click", "open");
  high.off("click", "never wired");
  EXPECT_FALSE(high.wired("click", "open"));
  EXPECT_TRUE(high.wired("press", "open"));
  s.tap(175, 175);
  EXPECT_EQ(s.trace, (Lines{"pressed root.high>root.high", "hint root.high>root.high"}));
}

// Adding and removing differ in timing. A listener added during a click waits for the next click,
// even on an ancestor that the event has yet to reach. A listener removed during a click no longer
// runs in it, so the first trace holds just "first".
TEST_F(InputTest, ListenersChangedDuringADispatchTakeEffectFromTheNextEvent) {
  Clip& high = at("root.high");
  high.on("click", "first", [&] {
    s.trace.push_back("first");
    high.on("click", "added here", [&] { s.trace.push_back("added here"); });
    root.on("click", "added on an ancestor", [&] { s.trace.push_back("added on an ancestor"); });
    high.off("click", "removed");
    root.off("click", "removed above");
  });
  high.on("click", "removed", [&] { s.trace.push_back("removed"); });
  root.on("click", "removed above", [&] { s.trace.push_back("removed above"); });
  s.tap(175, 175);
  EXPECT_EQ(s.trace, (Lines{"first"}));
  s.trace.clear();
  // "first" runs again and repeats its calls, but "added here" and the ancestor's listener are
  // already wired under those names, so each is traced once.
  s.tap(175, 175);
  EXPECT_EQ(s.trace, (Lines{"first", "added here", "added on an ancestor"}));
}

// The way up is settled before the handlers run: after `a` or its holder has left the tree, the
// press still goes on to the group and then to the root.
TEST_F(InputTest, ClipRemovedByItsOwnHandlerStillBubblesOnTheFixedPath) {
  struct Row {
    const char* name;
    const char* removed;
  };
  const Row rows[] = {{"the target removes itself", "root.group.a"},
                      {"the target removes its holder", "root.group"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Board t;
    // Both pointers keep the clips alive after removal, so their paths can still be asked for when
    // the expected lines are built.
    ClipPtr a = t.at("root.group.a").shared_from_this();  // held to name it afterwards
    ClipPtr group = t.at("root.group").shared_from_this();
    std::weak_ptr<Clip> gone = t.at(r.removed).shared_from_this();
    for (const char* path : {"root", "root.group"}) t.at(path).on("press", "trace", t.s.recorder("press"));
    // The handler holds a weak pointer because in the first row it is stored on the very clip it
    // removes; a shared one would make that clip own itself. It records before removing, so its
    // line shows the full path, while the later lines are written when the path may have changed.
    a->on("press", "remove", [&t, gone](const PointerEvent& e) {
      t.s.trace.push_back("press " + pathOf(e.target) + ">" + pathOf(e.currentTarget));
      gone.lock()->removeFromParent();
    });
    t.s.tap(470, 70);
    EXPECT_FALSE(gone.lock() && gone.lock()->onStage());
    // Only the first line can be a fixed string. The others ask `pathOf` again, since a detached
    // clip no longer has the path it had on the stage.
    EXPECT_EQ(t.s.trace, (Lines{"press root.group.a>root.group.a",
                                "press " + pathOf(a.get()) + ">" + pathOf(group.get()),
                                "press " + pathOf(a.get()) + ">root"}));
  }
}

// Bounds are in stage units with x and y at the top left corner and sizes positive, even when
// mirrored. With the group's scaleX at 3, `a` starts at 400 + 10 * 3 = 430 and is 100 * 0.5 * 3 =
// 150 wide. With scaleY at -2 its local 10..60 becomes -120..-20, so y is -120 and the height 100.
// A clip under an invisible holder gives an all-zero rectangle.
TEST_F(InputTest, StageBoundsFollowEveryScaledHolder) {
  struct Row {
    const char* name;
    std::function<void(Board&)> setup;
    const char* clip;
    Rect expected;
  };
  auto none = [](Board&) {};
  const Row rows[] = {
      {"a child of a scaled holder", none, "root.group.a", {420, 20, 100, 100}},
      {"the holder: union of its children", none, "root.group", {420, 20, 200, 100}},
      {"the holder scaled again by code",
       [](Board& t) { t.at("root.group").scaleX = 3; },
       "root.group.a",
       {430, 20, 150, 100}},
      {"under a scaled and moved root",
       [](Board& t) { t.root.scaleX = t.root.scaleY = 0.5, t.root.x = 10; },
       "root.group.a",
       {220, 10, 50, 50}},
      {"pictures and hit area", none, "root.spot", {600, 300, 100, 100}},
      {"a mirrored clip", [](Board& t) { t.at("root.high").scaleX = -1; }, "root.high", {50, 150, 100, 100}},
      {"inside a mirrored holder",
       [](Board& t) { t.at("root.group").scaleY = -2; },
       "root.group.a",
       {420, -120, 100, 100}},
      {"an invisible holder hides it",
       [](Board& t) { t.at("root.group").visible = false; },
       "root.group.a",
       {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Board t;
    r.setup(t);
    Rect got = t.s.stage.stageBounds(t.at(r.clip));
    EXPECT_DOUBLE_EQ(got.x, r.expected.x);
    EXPECT_DOUBLE_EQ(got.y, r.expected.y);
    EXPECT_DOUBLE_EQ(got.w, r.expected.w);
    EXPECT_DOUBLE_EQ(got.h, r.expected.h);
  }
}

// Each holder's offset is taken off before dividing by its scale, from the outside in. For x: (470
// - 400) / 2 = 35 in the group, then (35 - 10) / 0.5 = 50 in `a`. For y: 70 / 2 = 35, then (35 -
// 10) / 0.5 = 50.
TEST_F(InputTest, ToLocalUndoesEveryHolderOnTheWay) {
  auto [lx, ly] = s.stage.toLocal(at("root.group.a"), 470, 70);
  EXPECT_DOUBLE_EQ(lx, 50);
  EXPECT_DOUBLE_EQ(ly, 50);
}

}  // namespace
}  // namespace er
