/*
 * Drives small symbol libraries written as JSON through a TraceStage and checks which frame
 * scripts run, in what order, and what becomes of the clips. A trace line is a clip's path and the
 * frame it entered, as in "root.b1@1", and the same string is the key under which a case hangs
 * code on that script. Classes to be traced are named before start(), because start() already runs
 * the frame-1 scripts. The tests then move by gotos or ticks and compare trace, children and
 * errors; several clear the trace first so that it holds just the move under test.
 */
#include "runtime/frame_lifecycle.h"

#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::pathOf;
using testing::TraceStage;
using Lines = std::vector<std::string>;

// --- spans: a child lives exactly on the frames of its placement ---

const char* const kSpanLibrary = R"({"fps": 10, "symbols": {
  "Holder": {"frames": 4, "children": [
    {"name": "kid", "class": "Kid", "frames": [2, 3], "x": 5},
    {"name": "anchor", "class": "Leaf"}]},
  "Kid": {"children": [{"name": "dot", "class": "Leaf"}]},
  "Leaf": {}
}})";

// A way of bringing the root to a given frame, so that one test body can check that gotos and
// playing treat children alike.
struct Way {
  const char* name;
  std::function<void(TraceStage&, int)> to;
};

// Playing makes a single tick, so it can reach just the frame after the current one, or frame 1
// from the last. A test using both ways must therefore visit the frames in timeline order.
const Way kWays[] = {
    {"by goto", [](TraceStage& s, int f) { s.stage.root().gotoAndStop(f); }},
    {"by playing",
     [](TraceStage& s, int f) {
       s.tick();
       ASSERT_EQ(s.stage.root().currentFrame(), f);
     }},
};

// Walks Holder through 2, 3, 4, 1, 2 while kid is placed on frames 2 to 3: it appears, stays,
// leaves, and appears again as another clip.
TEST(FrameSpanTest, ChildIsCreatedOnItsSpanKeptWhileOnItAndRecreatedFreshAfter) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    TraceStage s(kSpanLibrary);
    s.traceScripts({"Holder", "Kid", "Leaf"});
    Clip& root = s.start("Holder");
    ClipPtr anchor = root.get("anchor").shared_from_this();
    EXPECT_EQ(root.child("kid"), nullptr);

    way.to(s, 2);
    ASSERT_NE(root.child("kid"), nullptr);
    // The strong pointer keeps the removed clip alive, so its parent and stage can still be read
    // after frame 4. It also keeps its address taken, so the later comparison with the second kid
    // cannot pass or fail by a reused address.
    ClipPtr first = root.child("kid")->shared_from_this();
    EXPECT_EQ(first->x, 5);
    EXPECT_NE(first->child("dot"), nullptr) << "created with its frame-1 subtree";
    // A value unlike the placement's 5: it must hold on frame 3, and the clip made on the second
    // visit must start from 5 again.
    first->x = 42;

    way.to(s, 3);
    EXPECT_EQ(root.child("kid"), first.get());
    EXPECT_EQ(first->x, 42) << "state set by code survives while the span holds";

    way.to(s, 4);
    EXPECT_EQ(root.child("kid"), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->onStage());

    // From frame 4 this is the wrap when playing and a jump back by goto; anchor, placed without a
    // span, must come through both.
    way.to(s, 1);
    way.to(s, 2);
    ASSERT_NE(root.child("kid"), nullptr);
    EXPECT_NE(root.child("kid"), first.get());
    EXPECT_EQ(root.child("kid")->x, 5);
    EXPECT_EQ(root.child("anchor"), anchor.get()) << "a child on every frame survives the wrap";

    // The anchor's script shows up once because the clip is created once. The kid's and the dot's
    // show up on each visit to frame 2, and root@3 stands alone because a child that stays does
    // not enter its frame again.
    EXPECT_EQ(s.trace, (Lines{"root@1", "root.anchor@1", "root@2", "root.kid@1", "root.kid.dot@1", "root@3",
                              "root@4", "root@1", "root@2", "root.kid@1", "root.kid.dot@1"}));
  }
}

// On frame 1 the children are anchor and extra. The kid that frame 2 brings is listed first in the
// library, so it goes in below both and not on top as the newest clip.
TEST(FrameSpanTest, FreshChildTakesItsPlacementDepthBelowChildrenAddedByCode) {
  TraceStage s(kSpanLibrary);
  Clip& root = s.start("Holder");
  root.stop();
  root.addChild(s.stage.create("Leaf", "extra"));
  root.gotoAndStop(2);
  Lines names;
  for (auto& c : root.children()) names.push_back(c->name());
  EXPECT_EQ(names, (Lines{"kid", "anchor", "extra"}));
  root.gotoAndStop(4);
  EXPECT_NE(root.child("extra"), nullptr) << "the timeline never removes a child added by code";
}

// --- frame entry: holder first, then new children pre-order by depth; pending scripts dropped ---

const char* const kEntryLibrary = R"({"fps": 10, "symbols": {
  "Screen": {"frames": 3, "labels": {"intro": 1, "board": 2, "away": 3}, "children": [
    {"name": "b1", "class": "Box", "frames": [2, 2]},
    {"name": "b2", "class": "Box", "frames": [2, 2]},
    {"name": "c", "class": "Leaf", "frames": [3, 3]}]},
  "Box": {"frames": 3, "children": [
    {"name": "inner", "class": "Leaf", "frames": [1, 3]},
    {"name": "early", "class": "Leaf", "frames": [1, 1]},
    {"name": "late", "class": "Leaf", "frames": [3, 3]}]},
  "Leaf": {}
}})";

// What one entry of Screen's frame 2 traces when no script interferes. Each box brings inner and
// early, whose spans cover its frame 1; late is absent because its span starts at frame 3.
const Lines kPlainEntry = {"root@2",    "root.b1@1",       "root.b1.inner@1", "root.b1.early@1",
                           "root.b2@1", "root.b2.inner@1", "root.b2.early@1"};

// One run of gotoAndStop(2) on Screen: actions maps a trace line to the code run in that script,
// and expected is the whole trace of the goto, including lines the actions push themselves.
struct EntryCase {
  const char* name;
  std::map<std::string, TraceStage::Action> actions;
  Lines expected;
};

// In the two cases where b1 goes to frame 3, its child inner spans frames 1 to 3, so it stays and
// its pending script still runs. The child early leaves before its script has run, and late is new
// and runs during the goto, hence ahead of inner.
const EntryCase kEntryCases[] = {
    {"holder first, then each new child and its subtree in depth order", {}, kPlainEntry},
    {"the holder's script sees the new subtree before any of its scripts",
     {{"root@2",
       [](TraceStage& s, Clip& root) {
         // Asked through child(), which gives null for a missing name; get() would report an
         // error, and the test expects none.
         bool built = root.child("b1") && root.child("b1")->child("inner") && root.child("b2") &&
                      root.child("b2")->child("early");
         s.trace.push_back(built ? "built" : "missing");
       }}},
     {"root@2", "built", "root.b1@1", "root.b1.inner@1", "root.b1.early@1", "root.b2@1", "root.b2.inner@1",
      "root.b2.early@1"}},
    {"a goto on a new child runs the frame it went to and drops its frame-1 script, not its children's",
     {{"root@2", [](TraceStage&, Clip& root) { root.get("b1").gotoAndStop(3); }}},
     {"root@2", "root.b1@3", "root.b1.late@1", "root.b1.inner@1", "root.b2@1", "root.b2.inner@1",
      "root.b2.early@1"}},
    {"a goto in a child's own frame-1 script",
     {{"root.b1@1", [](TraceStage&, Clip& b1) { b1.gotoAndStop(3); }}},
     {"root@2", "root.b1@1", "root.b1@3", "root.b1.late@1", "root.b1.inner@1", "root.b2@1", "root.b2.inner@1",
      "root.b2.early@1"}},
    {"a child removed by the holder's script never runs",
     {{"root@2", [](TraceStage&, Clip& root) { root.removeChild(root.get("b2")); }}},
     {"root@2", "root.b1@1", "root.b1.inner@1", "root.b1.early@1"}},
    {"a child removed by an earlier sibling's script never runs",
     {{"root.b1@1", [](TraceStage&, Clip& b1) { b1.parent()->removeChild(b1.parent()->get("b2")); }}},
     {"root@2", "root.b1@1", "root.b1.inner@1", "root.b1.early@1"}},
    {"a screen change from a child's frame-1 script drops the pending scripts of all that left",
     {{"root.b1@1", [](TraceStage&, Clip& b1) { b1.parent()->gotoAndStop("away"); }}},
     {"root@2", "root.b1@1", "root@3", "root.c@1"}},
    {"a goto inside a script enters at once and the script then continues",
     {{"root@2",
       [](TraceStage& s, Clip& root) {
         // The two marks show the goto is not put off: root@3 and root.c@1 fall between them. The
         // boxes of frame 2 left with that frame, so their frame-1 scripts are missing from the
         // trace.
         s.trace.push_back("before");
         root.gotoAndStop(3);
         s.trace.push_back("after");
       }}},
     {"root@2", "before", "root@3", "root.c@1", "after"}},
    {"a goto to the current frame inside its own script does nothing",
     {{"root@2", [](TraceStage&, Clip& root) { root.gotoAndStop("board"); }}},
     kPlainEntry},
};

// Runs each case on a fresh stage, so no action or child carries over to the next.
TEST(FrameEntryTest, ScriptsRunInTimelineOrder) {
  for (const EntryCase& c : kEntryCases) {
    SCOPED_TRACE(c.name);
    TraceStage s(kEntryLibrary);
    s.traceScripts({"Screen", "Box", "Leaf"});
    Clip& root = s.start("Screen");
    root.stop();
    // Drops the root@1 that start() recorded, leaving the trace to the goto alone.
    s.trace.clear();
    s.actions = c.actions;
    root.gotoAndStop(2);
    EXPECT_EQ(s.trace, c.expected);
    // A get() in an action that missed its child would still return a usable clip, so a broken
    // case would show here.
    EXPECT_TRUE(s.stage.errors().empty());
  }
}

// The action has to be in place before start(), which runs root@1 itself. The goto made there is
// carried out within start(): frame 2 and its boxes are entered without a tick.
TEST(FrameEntryTest, StartRunsTheRootBeforeItsFrameOneSubtree) {
  TraceStage s(kEntryLibrary);
  s.traceScripts({"Screen", "Box", "Leaf"});
  s.actions["root@1"] = [](TraceStage&, Clip& root) { root.gotoAndStop(2); };
  s.start("Screen");
  EXPECT_EQ(s.trace, (Lines{"root@1", "root@2", "root.b1@1", "root.b1.inner@1", "root.b1.early@1",
                            "root.b2@1", "root.b2.inner@1", "root.b2.early@1"}));
}

// Covers a goto by number, by label, and one that also plays. Leaving and entering the frame again
// would trace scripts, replace b1, or put its x back from 9 to the placement's value.
TEST(FrameEntryTest, GotoToTheCurrentFrameKeepsEveryChildAsItIs) {
  const std::function<void(Clip&)> gotos[] = {
      [](Clip& root) { root.gotoAndStop(2); },
      [](Clip& root) { root.gotoAndStop("board"); },
      [](Clip& root) { root.gotoAndPlay(2); },
  };
  for (auto& again : gotos) {
    TraceStage s(kEntryLibrary);
    s.traceScripts({"Screen", "Box", "Leaf"});
    Clip& root = s.start("Screen");
    root.gotoAndStop(2);
    ClipPtr b1 = root.get("b1").shared_from_this();
    b1->x = 9;
    s.trace.clear();
    again(root);
    EXPECT_TRUE(s.trace.empty());
    EXPECT_EQ(root.child("b1"), b1.get());
    EXPECT_EQ(b1->x, 9);
  }
}

// Screen has no children on frame 1, so panel is the sole newcomer. On joining, it runs first and
// its children follow by depth: inner and early from its own timeline, then item, which code added
// on top of them.
TEST(FrameEntryTest, ClipBuiltOffStageRunsItsFrameOneScriptsWhenItJoinsTheStage) {
  TraceStage s(kEntryLibrary);
  s.traceScripts({"Screen", "Box", "Leaf"});
  Clip& root = s.start("Screen");
  root.stop();
  s.trace.clear();
  ClipPtr panel = s.stage.create("Box", "panel");
  panel->addChild(s.stage.create("Leaf", "item"));
  EXPECT_TRUE(s.trace.empty()) << "nothing runs off stage";
  root.addChild(panel);
  EXPECT_EQ(s.trace,
            (Lines{"root.panel@1", "root.panel.inner@1", "root.panel.early@1", "root.panel.item@1"}));
}

// --- playing ---

const char* const kPlayLibrary = R"({"fps": 10, "symbols": {
  "Loop": {"frames": 3},
  "Single": {"children": [{"name": "leaf", "class": "Leaf"}]},
  "Pair": {"frames": 2, "children": [
    {"name": "runner", "class": "Loop"},
    {"name": "stopper", "class": "Loop"},
    {"name": "late", "class": "Loop", "frames": [2, 2]}]},
  "Leaf": {}
}})";

// Loop has 3 frames, so four ticks from frame 1 go to 2, 3, 1 and 2; with the entry made by
// start() that gives five lines.
TEST(PlayingTest, WrapsFromTheLastFrameToFrameOneAndRerunsItsScript) {
  TraceStage s(kPlayLibrary);
  s.traceScripts({"Loop"});
  Clip& root = s.start("Loop");
  s.tick(4);
  EXPECT_EQ(s.trace, (Lines{"root@1", "root@2", "root@3", "root@1", "root@2"}));
  EXPECT_EQ(root.currentFrame(), 2);
}

// If the single frame wrapped onto itself, root@1 would be traced again on the ticks and the leaf
// might be made anew.
TEST(PlayingTest, OneFrameClipNeverReentersItsFrame) {
  TraceStage s(kPlayLibrary);
  s.traceScripts({"Single", "Leaf"});
  Clip& root = s.start("Single");
  Clip* leaf = root.child("leaf");
  s.tick(5);
  EXPECT_EQ(s.trace, (Lines{"root@1", "root.leaf@1"}));
  EXPECT_EQ(root.child("leaf"), leaf);
}

// The root's own stop() does not reach its children: with the root held on frame 1, runner still
// moves from 1 to 2, while stopper, halted by its own script, stays on 1.
TEST(PlayingTest, NewClipPlaysUnlessItsFrameOneScriptStopsIt) {
  TraceStage s(kPlayLibrary);
  s.traceScripts({"Pair", "Loop"});
  s.actions["root.stopper@1"] = [](TraceStage&, Clip& c) { c.stop(); };
  Clip& root = s.start("Pair");
  root.stop();
  s.tick();
  EXPECT_EQ(root.get("runner").currentFrame(), 2);
  EXPECT_TRUE(root.get("runner").isPlaying());
  EXPECT_EQ(root.get("stopper").currentFrame(), 1);
  EXPECT_FALSE(root.get("stopper").isPlaying());
}

// The first tick moves the root to frame 2, which creates late from the timeline and added from
// the script. Both must still be on frame 1 when that tick ends, though runner has moved on to 2.
TEST(PlayingTest, ClipCreatedDuringATickAdvancesFromTheNextTick) {
  TraceStage s(kPlayLibrary);
  s.traceScripts({"Pair", "Loop"});
  s.actions["root@2"] = [](TraceStage& s, Clip& root) {
    // Without this the second tick would wrap the two-frame root to frame 1 and take late away
    // before its frame is read.
    root.stop();
    root.addChild(s.stage.create("Loop", "added"));
  };
  Clip& root = s.start("Pair");
  s.tick();
  ASSERT_EQ(root.currentFrame(), 2);
  EXPECT_EQ(root.get("late").currentFrame(), 1);
  EXPECT_EQ(root.get("added").currentFrame(), 1);
  EXPECT_EQ(root.get("runner").currentFrame(), 2) << "children on stage at the tick's start advance";
  s.tick();
  EXPECT_EQ(root.get("late").currentFrame(), 2);
  EXPECT_EQ(root.get("added").currentFrame(), 2);
  EXPECT_EQ(root.get("runner").currentFrame(), 3);
}

// A tick looks at the clips as they stood at its start, but at whether each plays as it is when its turn
// comes: a script earlier in the tick may start a later clip or take it away.
const char* const kTrioLibrary = R"({"fps": 10, "symbols": {
  "Trio": {"children": [
    {"name": "a", "class": "Loop"}, {"name": "b", "class": "Loop"}, {"name": "c", "class": "Loop"}]},
  "Loop": {"frames": 3}
}})";

// What b's script does to its siblings, and where they must then stand. The turns in a tick go a,
// b, c, so the same call can work at once on c and too late on a.
struct TurnCase {
  const char* what;
  std::function<void(Clip& root)> atB2;  // what b's frame-2 script does
  int aFrame, cFrame;                    // after one tick
};

const TurnCase kTurnCases[] = {
    {"nothing: the stopped stay where they are", [](Clip&) {}, 1, 1},
    {"c started by b moves in the same tick", [](Clip& root) { root.get("c").play(); }, 1, 2},
    {"a started by b waits, its turn has passed", [](Clip& root) { root.get("a").play(); }, 1, 1},
    {"c taken away by b does not move",
     [](Clip& root) {
       Clip& c = root.get("c");
       // Started first, so that the removal alone keeps it on frame 1; left stopped, it would
       // stand there anyway.
       c.play();
       c.removeFromParent();
     },
     1, 1},
};

// With a and c stopped after start(), b is the one sibling that moves by itself, and its entry to
// frame 2 is the moment at which the others are changed.
TEST(PlayingTest, EachClipIsAskedWhetherItPlaysWhenItsTurnComes) {
  for (const TurnCase& t : kTurnCases) {
    SCOPED_TRACE(t.what);
    TraceStage s(kTrioLibrary);
    s.traceScripts({"Loop"});
    Clip& root = s.start("Trio");
    ClipPtr c = root.get("c").shared_from_this();  // outlives its removal, to read its frame
    root.get("a").stop();
    c->stop();
    s.actions["root.b@2"] = [&t](TraceStage&, Clip& b) { t.atB2(*b.parent()); };
    s.tick();
    EXPECT_EQ(root.get("b").currentFrame(), 2);
    EXPECT_EQ(root.get("a").currentFrame(), t.aFrame);
    EXPECT_EQ(c->currentFrame(), t.cFrame);
  }
}

// Entries that run no game code (no script, no child coming or going) are taken without holding the
// clips; the first entry that runs a script must still find the later clips as they are when their turn
// comes, one taken away included.
TEST(PlayingTest, QuietEntriesBeforeAScriptLeaveTheLaterClipsToTheirTurn) {
  // Here a plays too, and its class Still is not traced, so its move to frame 2 is an entry
  // without a script just before b's. That is why a is expected on 2 in both cases.
  const char* const library = R"({"fps": 10, "symbols": {
    "Row": {"children": [
      {"name": "a", "class": "Still"}, {"name": "b", "class": "Loop"}, {"name": "c", "class": "Still"}]},
    "Loop": {"frames": 3},
    "Still": {"frames": 3}
  }})";
  const TurnCase cases[] = {
      {"c taken away by b does not move",
       [](Clip& root) {
         Clip& c = root.get("c");
         c.play();
         c.removeFromParent();
       },
       2, 1},
      {"c started by b moves in the same tick", [](Clip& root) { root.get("c").play(); }, 2, 2},
  };
  for (const TurnCase& t : cases) {
    SCOPED_TRACE(t.what);
    TraceStage s(library);
    s.traceScripts({"Loop"});
    Clip& root = s.start("Row");
    // Held weakly, so that the test does not itself keep c alive through the tick and hide a clip
    // released too early.
    std::weak_ptr<Clip> gone = root.get("c").weak_from_this();
    int cFrame = 0;
    root.get("c").stop();
    s.actions["root.b@2"] = [&](TraceStage&, Clip& b) {
      t.atB2(*b.parent());
      // Notes c's frame while b's script is still running, for the case that c no longer exists
      // after the tick. If it were already destroyed here, cFrame would stay 0 and the removal
      // case, which expects 1, would fail.
      if (ClipPtr c = gone.lock()) cFrame = c->currentFrame();
    };
    s.tick();
    EXPECT_EQ(root.get("a").currentFrame(), t.aFrame);
    EXPECT_EQ(root.get("b").currentFrame(), 2);
    ClipPtr c = gone.lock();
    EXPECT_EQ(c ? c->currentFrame() : cFrame, t.cFrame);
  }
}

// --- labels and content errors ---

const char* const kLabelLibrary = R"({"fps": 10, "symbols": {
  "Door": {"frames": 6, "labels": {"closed": 1, "opening": 2, "open": 5}},
  "Plain": {"frames": 3, "labels": {"late": 3}}
}})";

// A label holds until the next one: Door's frame 4 is still "opening" because "open" starts at 5.
// Before the first label, as on Plain's frames 1 and 2, the answer is the empty string.
TEST(LabelTest, CurrentLabelIsTheLastLabelAtOrBeforeTheFrame) {
  struct Row {
    const char* cls;
    int frame;
    const char* label;
  };
  const Row rows[] = {{"Door", 1, "closed"}, {"Door", 2, "opening"}, {"Door", 4, "opening"},
                      {"Door", 5, "open"},   {"Door", 6, "open"},    {"Plain", 1, ""},
                      {"Plain", 2, ""},      {"Plain", 3, "late"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.cls) + " frame " + std::to_string(r.frame));
    TraceStage s(kLabelLibrary);
    Clip& root = s.start(r.cls);
    root.gotoAndStop(r.frame);
    EXPECT_EQ(root.currentLabel(), r.label);
  }
}

// Each goto traces its target alone, with none of the frames in between: from 1 straight to 5,
// then back to 2.
TEST(LabelTest, GotoByLabelEntersTheLabelledFrame) {
  TraceStage s(kLabelLibrary);
  s.traceScripts({"Door"});
  Clip& root = s.start("Door");
  root.gotoAndStop("open");
  EXPECT_EQ(root.currentFrame(), 5);
  EXPECT_FALSE(root.isPlaying());
  root.gotoAndPlay("opening");
  EXPECT_EQ(root.currentFrame(), 2);
  EXPECT_TRUE(root.isPlaying());
  EXPECT_EQ(s.trace, (Lines{"root@1", "root@5", "root@2"}));
}

// A refused goto must leave the frame, the playing state and the trace as they were, and add
// exactly one error that names both the symbol and the bad target. Door has 6 frames, counted from
// 1, so 0 and 7 are both out of range.
TEST(LabelTest, UnknownTargetIsReportedNamingTheSymbolAndChangesNothing) {
  struct Row {
    const char* name;
    std::function<void(Clip&)> go;
    const char* mentions;
  };
  const Row rows[] = {
      {"unknown label, stop", [](Clip& c) { c.gotoAndStop("ajar"); }, "ajar"},
      {"unknown label, play", [](Clip& c) { c.gotoAndPlay("ajar"); }, "ajar"},
      {"frame past the end", [](Clip& c) { c.gotoAndStop(7); }, "7"},
      {"frame past the end, play", [](Clip& c) { c.gotoAndPlay(9); }, "9"},
      {"frame zero", [](Clip& c) { c.gotoAndPlay(0); }, "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TraceStage s(kLabelLibrary);
    s.traceScripts({"Door"});
    Clip& root = s.start("Door");
    // Stopped in the middle of the timeline, so that a jump to either end, or a refused
    // gotoAndPlay that started the clip anyway, would be noticed.
    root.gotoAndStop(3);
    s.trace.clear();
    r.go(root);
    EXPECT_EQ(root.currentFrame(), 3);
    EXPECT_FALSE(root.isPlaying());
    EXPECT_TRUE(s.trace.empty());
    ASSERT_EQ(s.stage.errors().size(), 1u);
    EXPECT_NE(s.stage.errors()[0].find("Door"), std::string::npos) << s.stage.errors()[0];
    EXPECT_NE(s.stage.errors()[0].find(r.mentions), std::string::npos) << s.stage.errors()[0];
  }
}

// Callers can chain on what get() returns without a null check, so a wrong name in content shows
// up as reported errors. The clip returned carries the asked name but is neither on stage nor
// among the parent's children.
TEST(MissingChildTest, GetReportsTheSymbolAndReturnsAUsableStandIn) {
  TraceStage s(kSpanLibrary);
  Clip& root = s.start("Holder");
  size_t before = root.children().size();
  Clip& ghost = root.get("nothing");
  ASSERT_EQ(s.stage.errors().size(), 1u);
  EXPECT_NE(s.stage.errors()[0].find("Holder"), std::string::npos) << s.stage.errors()[0];
  EXPECT_NE(s.stage.errors()[0].find("nothing"), std::string::npos) << s.stage.errors()[0];
  EXPECT_EQ(ghost.name(), "nothing");
  EXPECT_FALSE(ghost.onStage());
  ghost.x = 3;
  ghost.visible = false;
  ghost.gotoAndStop(2);
  ghost.get("deeper").gotoAndPlay("anywhere");
  ghost.on("click", "h", [] {});
  s.tap(1, 1);
  s.tick(3);
  EXPECT_EQ(root.children().size(), before);
  EXPECT_GE(s.stage.errors().size(), 3u) << "every later misuse is reported too";
}

// --- keyframes ---

const char* const kSlideLibrary = R"({"fps": 10, "symbols": {
  "Slide": {"frames": 5, "children": [
    {"name": "piece", "class": "Leaf", "y": 7,
     "keys": [{"frame": 1, "x": 20, "alpha": 1}, {"frame": 5, "x": 100, "alpha": 0}]},
    {"name": "latecomer", "class": "Leaf", "frames": [3, 5],
     "keys": [{"frame": 3, "x": 0}, {"frame": 5, "x": 50}]}]},
  "Leaf": {}
}})";

// Values run in a straight line between the keys. With x going from 20 on frame 1 to 100 on frame
// 5, frame 2 is a quarter of the way: 20 + 80 / 4 = 40, and alpha is 0.75. The rows that go back
// check that the value depends on the frame and not on the way there.
TEST(KeyframeTest, PlacementFollowsItsKeyframesOnEveryFrame) {
  struct Row {
    const char* name;
    std::vector<int> visits;
    double x, alpha;
  };
  const Row rows[] = {
      {"frame 1 at creation", {}, 20, 1},
      {"frame 2", {2}, 40, 0.75},
      {"frame 3", {3}, 60, 0.5},
      {"last key", {5}, 100, 0},
      {"back from the end", {5, 3}, 60, 0.5},
      {"wrapped to 1", {5, 1}, 20, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TraceStage s(kSlideLibrary);
    Clip& root = s.start("Slide");
    for (int f : r.visits) root.gotoAndStop(f);
    Clip& piece = root.get("piece");
    EXPECT_DOUBLE_EQ(piece.x, r.x);
    EXPECT_DOUBLE_EQ(piece.alpha, r.alpha);
    EXPECT_DOUBLE_EQ(piece.y, 7) << "a property without keys keeps its placement value";
  }
}

// The goto from frame 1 skips the key on frame 3, so the new child must get its place from the
// span: halfway from 0 to 50 gives 25, not the first key's 0.
TEST(KeyframeTest, ChildCreatedInsideItsKeyedSpanStartsAtItsInterpolatedPlace) {
  TraceStage s(kSlideLibrary);
  Clip& root = s.start("Slide");
  root.gotoAndStop(4);
  EXPECT_DOUBLE_EQ(root.get("latecomer").x, 25);
  root.gotoAndStop(5);
  EXPECT_DOUBLE_EQ(root.get("latecomer").x, 50);
}

// The start value and five ticks give six samples; the fifth tick wraps from frame 5 to 1, so x
// drops from 100 straight back to 20.
TEST(KeyframeTest, PlayingStepsThroughTheInterpolatedValues) {
  TraceStage s(kSlideLibrary);
  Clip& root = s.start("Slide");
  std::vector<double> xs{root.get("piece").x};
  for (int i = 0; i < 5; ++i) {
    s.tick();
    xs.push_back(root.get("piece").x);
  }
  EXPECT_EQ(xs, (std::vector<double>{20, 40, 60, 80, 100, 20}));
}

// --- numbered children: found in one pass as child() would find them by name ---

TEST(NumberedChildrenTest, FindsEachNumberAsALookupByNameWould) {
  // Besides plain numbers, the names hold a repeated d2, a leading zero, trailing letters, a bare
  // prefix, another prefix and a number too large for an int. None of the odd ones may be taken
  // for a number.
  TraceStage s(R"({"fps": 10, "symbols": {
    "Holder": {"children": [
      {"name": "d2", "class": "Leaf", "x": 1}, {"name": "d1", "class": "Leaf"},
      {"name": "d2", "class": "Leaf", "x": 2}, {"name": "d01", "class": "Leaf"},
      {"name": "d3x", "class": "Leaf"}, {"name": "d", "class": "Leaf"},
      {"name": "m4", "class": "Leaf"}, {"name": "d12", "class": "Leaf"},
      {"name": "d99999999999", "class": "Leaf"}]},
    "Leaf": {}
  }})");
  Clip& root = s.start("Holder");
  // The limit is inclusive: 12 finds d12 and 11 does not. Zero and negative limits find nothing,
  // and a huge one finds no more than 12 does.
  struct Case {
    int last;
    std::vector<int> found;  // the numbers found
  } cases[] = {{12, {1, 2, 12}}, {11, {1, 2}}, {2, {1, 2}},          {1, {1}},
               {0, {}},          {-3, {}},     {1 << 30, {1, 2, 12}}};
  for (const Case& c : cases) {
    // The result is indexed by the number itself, with null where no child has it. It has at least
    // one slot even for a limit of 0 or -3.
    std::vector<Clip*> byNumber = root.numberedChildren("d", c.last);
    EXPECT_GE(byNumber.size(), 1u);
    std::vector<int> found;
    for (size_t n = 0; n < byNumber.size(); ++n) {
      if (!byNumber[n]) continue;
      found.push_back(int(n));
      EXPECT_EQ(byNumber[n], root.child("d" + std::to_string(n))) << "the first of the name";
    }
    EXPECT_EQ(found, c.found) << "up to " << c.last;
  }
  // Two children are named d2, with x 1 and x 2; the first one counts, as it does for child().
  EXPECT_EQ(root.numberedChildren("d", 2)[2]->x, 1);

  root.addChild(s.stage.create("Leaf", "d5"));
  EXPECT_EQ(root.numberedChildren("d", 12)[5], root.child("d5")) << "a name given by code counts too";
  // Read with the prefix "d1", the name d12 is number 2.
  EXPECT_EQ(root.numberedChildren("d1", 9)[2], root.child("d12")) << "a prefix ending in a digit";
}

}  // namespace
}  // namespace er
