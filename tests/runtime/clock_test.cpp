/*
 * Checks how a stage runs timers and frame ticks on one clock that the tests move with advance.
 * They schedule callbacks, advance in one step or in many, and compare a trace of "what@time"
 * lines or a list of fire times with the exact one expected. The fixture's root keeps playing, so
 * ticks show up among the timers. The idle cases use a clip that stops on frame 1, so ticks that
 * can change nothing may be crossed without being run one by one.
 */
#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "runtime/timers.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::TraceStage;
using Lines = std::vector<std::string>;
using Times = std::vector<int64_t>;

std::string library(int fps) {
  return R"({"fps": )" + std::to_string(fps) + R"(, "symbols": {"Beat": {"frames": 2}}})";
}

// A stage whose root plays forever and writes "frame@<time>" on every frame tick.
class ClockTest : public ::testing::Test {
 protected:
  // The behaviour is registered before start, because start builds the root and runs its frame-1
  // script. Both frames get the script since the two-frame clip alternates between them, so a tick
  // leaves a mark whichever frame it enters.
  ClockTest() : s(library(10)) {
    s.stage.registerBehaviour("Beat", [this](Clip& clip) {
      for (int f = 1; f <= 2; ++f) clip.setScript(f, [this] { mark("frame"); });
      return std::make_unique<Behaviour>();
    });
    s.start("Beat");
    // Drops the "frame@0" that start has just written, so a trace begins with the first event of
    // an advance.
    s.trace.clear();
  }
  void mark(const std::string& what) { s.trace.push_back(what + "@" + std::to_string(s.stage.now())); }
  // The clock is read when the callback runs, not when it is scheduled, so the trace shows the
  // fire time. The text is captured by value because the callback outlives this call.
  std::function<void()> marker(const std::string& what) {
    return [this, what] { mark(what); };
  }

  TraceStage s;
};

// Three events meet at 100 ms: the two timers run in the order they were set, then the tick.
// "early" was set third but is due first, and at 200 ms the interval's second fire again comes
// before the tick.
TEST_F(ClockTest, TimersRunAtTheirOwnTimesAndBeforeTheFrameTickAtEqualTimes) {
  s.stage.setTimeout(100, marker("first"));
  s.stage.setInterval(100, marker("second"));
  s.stage.setTimeout(50, marker("early"));
  s.stage.setTimeout(150, marker("between"));
  s.stage.advance(200);
  EXPECT_EQ(s.trace, (Lines{"early@50", "first@100", "second@100", "frame@100", "between@150", "second@200",
                            "frame@200"}));
  EXPECT_EQ(s.stage.now(), 200);
}

TEST_F(ClockTest, IntervalKeepsItsPeriodWhateverTheAdvanceSteps) {
  // A step need not divide the period: with 7 ms the clock goes from 994 to 1001, yet the callback
  // must run with now() at 1000 and the next fire must come at 2000.
  for (int64_t step : {7, 1, 333, 1000, 3500}) {
    SCOPED_TRACE("steps of " + std::to_string(step));
    Times fired;
    // The turns of the loop share one stage, so fire times are taken relative to where this turn
    // began.
    int64_t from = s.stage.now();
    int h = s.stage.setInterval(1000, [&] { fired.push_back(s.stage.now() - from); });
    while (s.stage.now() < from + 3500) s.stage.advance(std::min(step, from + 3500 - s.stage.now()));
    // The callback refers to this turn's locals, so the interval has to be gone before they are,
    // or the next turn's advance would call it.
    s.stage.clearInterval(h);
    EXPECT_EQ(fired, (Times{1000, 2000, 3000}));
  }
}

TEST_F(ClockTest, RestartedIntervalCountsAFullPeriodFromTheRestart) {
  struct Row {
    const char* name;
    bool fromItsOwnCallback;
    int64_t restartAt, newPeriod;
    Times fired;
  };
  // With a new period of 400 set at 1000, fires follow at 1400, 1800 and so on up to 3400. A
  // restart from outside at 1500 loses the fire due at 2000 and counts anew: 2500, then 3500.
  const Row rows[] = {
      {"inside its own callback", true, 1000, 1000, {1000, 2000, 3000}},
      {"inside its own callback, with a new period",
       true,
       1000,
       400,
       {1000, 1400, 1800, 2200, 2600, 3000, 3400}},
      {"from another timer between fires", false, 1500, 1000, {1000, 2500, 3500}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TraceStage t(library(10));
    t.start("Beat");
    Times fired;
    int handle = 0;
    bool restarted = false;
    // Declared ahead of restart because the two refer to each other: fire may call restart, and
    // restart schedules fire again.
    std::function<void()> fire;
    auto restart = [&] {
      restarted = true;
      t.stage.clearInterval(handle);
      handle = t.stage.setInterval(r.newPeriod, fire);
    };
    fire = [&] {
      fired.push_back(t.stage.now());
      if (r.fromItsOwnCallback && !restarted && t.stage.now() == r.restartAt) restart();
    };
    handle = t.stage.setInterval(1000, fire);
    if (!r.fromItsOwnCallback) t.stage.setTimeout(r.restartAt, restart);
    t.stage.advance(3500);
    EXPECT_EQ(fired, r.fired);
  }
}

TEST_F(ClockTest, ClearedIntervalNeverFiresAgain) {
  struct Row {
    const char* name;
    std::function<void(TraceStage&, int& handle)> arrange;
  };
  const Row rows[] = {
      {"cleared between fires",
       [](TraceStage& t, int& h) { t.stage.setTimeout(1500, [&] { t.stage.clearInterval(h); }); }},
      {"cleared by a timer due at the same time that runs first",
       [](TraceStage& t, int& h) { t.stage.setTimeout(2000, [&] { t.stage.clearInterval(h); }); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TraceStage t(library(10));
    t.start("Beat");
    int handle = 0;
    // Runs before the interval exists, so the clearing timer is the earlier one set and goes first
    // when both are due at 2000. It holds a reference to handle and reads it when it fires, by
    // which time the line below has filled it in.
    r.arrange(t, handle);
    Times fired;
    handle = t.stage.setInterval(1000, [&] { fired.push_back(t.stage.now()); });
    t.stage.advance(5000);
    EXPECT_EQ(fired, (Times{1000}));
    EXPECT_FALSE(t.stage.clock().active(handle));
  }
}

TEST_F(ClockTest, IntervalClearedInsideItsOwnCallbackFiresOnce) {
  int handle = 0;
  Times fired;
  handle = s.stage.setInterval(300, [&] {
    fired.push_back(s.stage.now());
    s.stage.clearInterval(handle);
  });
  // Active before the first fire and inactive after it; the dues at 600, 900 and later must not
  // run although the advance crosses them.
  EXPECT_TRUE(s.stage.clock().active(handle));
  s.stage.advance(2000);
  EXPECT_EQ(fired, (Times{300}));
  EXPECT_FALSE(s.stage.clock().active(handle));
}

// "b" was already due in the pass that runs "a", so it comes before "zero". The zero-delay timer
// then runs in a further pass at the same 100 ms, still ahead of the tick, and the interval counts
// its 100 ms from there.
TEST_F(ClockTest, TimersScheduledDuringAPassWaitForTheNextPass) {
  s.stage.setTimeout(100, [this] {
    mark("a");
    s.stage.setTimeout(0, marker("zero"));
    s.stage.setInterval(100, marker("every"));
  });
  s.stage.setTimeout(100, marker("b"));
  s.stage.advance(200);
  EXPECT_EQ(s.trace, (Lines{"a@100", "b@100", "zero@100", "frame@100", "every@200", "frame@200"}));
}

TEST_F(ClockTest, TimerScheduledByAFrameScriptForNowRunsAfterThatTick) {
  // Takes the place of the fixture's script on frame 2, which the tick at 100 enters; frame 1,
  // entered at 200, keeps the old one.
  s.stage.root().setScript(2, [this] {
    mark("frame");
    s.stage.setTimeout(0, marker("zero"));
  });
  s.stage.advance(200);
  EXPECT_EQ(s.trace, (Lines{"frame@100", "zero@100", "frame@200"}));
}

// At 24, 30 and 60 fps a tick does not last a whole number of milliseconds. A period cut to 16 ms
// at 60 fps would give 187 ticks in 3000 ms instead of 180.
TEST(FrameRateTest, FrameTicksKeepTheirRateWithoutDrift) {
  for (int fps : {10, 24, 30, 60}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    TraceStage t(library(fps));
    t.start("Beat");
    while (t.stage.now() < 3000) t.stage.advance(std::min<int64_t>(7, 3000 - t.stage.now()));
    EXPECT_EQ(t.stage.frameTicks(), 3 * fps);
    TraceStage once(library(fps));
    once.start("Beat");
    once.stage.advance(3000);
    EXPECT_EQ(once.stage.frameTicks(), 3 * fps);
  }
}

// A stage where nothing plays crosses idle time in one step per due timer, however long the wait, and
// lands where frame by frame would: the same tick count, every timer at its own time, the frame-end
// observer at the last tick, and a waiting observer keeps every tick.
TEST(IdleTime, NothingPlayingCrossesAnyStretchToTheNextTimer) {
  for (int fps : {24, 30}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    TraceStage t(R"({"fps": )" + std::to_string(fps) +
                 R"(, "symbols": {"Still": {"frames": 2, "stops": [1]}}})");
    t.start("Still");
    Times fired;
    t.stage.setTimeout(5000, [&] { fired.push_back(t.stage.now()); });
    int ends = 0;
    t.stage.frameEnd = [&] {
      ++ends;
      return false;
    };
    const int64_t wait = 999999999999999;  // frame by frame this never ends
    t.stage.advance(wait);
    EXPECT_EQ(t.stage.now(), wait);
    // Integer division drops the tick that is not yet complete; at 30 fps the product is about
    // 3e16, well inside int64_t.
    EXPECT_EQ(t.stage.frameTicks(), wait * fps / 1000);
    EXPECT_EQ(fired, (Times{5000}));
    EXPECT_LE(ends, 4);

    int waitingEnds = 0;
    t.stage.frameEnd = [&] {
      ++waitingEnds;
      return true;
    };
    t.stage.advance(1000);  // the observer first says it waits at the end of this stretch
    // Counting restarts so that the total covers just one full second with the observer already
    // waiting, which holds exactly fps ticks.
    waitingEnds = 0;
    t.stage.advance(1000);
    EXPECT_EQ(waitingEnds, fps);
  }
}

// What a host may sleep through: frame ticks count only while one can change something.
TEST(IdleTime, TimeUntilDueCountsTicksOnlyWhileOneCanChangeSomething) {
  struct Case {
    const char* what;
    std::function<void(TraceStage&)> arrange;
    int64_t due;  // at time 1000 (10 fps: ticks every 100 ms), -1: nothing
  };
  const Case cases[] = {
      {"nothing at all", [](TraceStage&) {}, -1},
      {"only a timer, however far", [](TraceStage& t) { t.stage.setTimeout(4321, [] {}); }, 4321},
      {"a playing clip: the next tick", [](TraceStage& t) { t.stage.root().play(); }, 100},
      {"a playing clip and a sooner timer",
       [](TraceStage& t) {
         t.stage.root().play();
         t.stage.setTimeout(30, [] {});
       },
       30},
      {"a tween: the next tick", [](TraceStage& t) { t.stage.tween(t.stage.root(), 1, TweenTo{.x = 5}); },
       100},
      {"the frame-end observer waiting: the next tick",
       [](TraceStage& t) {
         t.stage.frameEnd = [] { return true; };
         t.stage.root().play();
         t.stage.advance(100);  // it says it waits at this tick's end
         t.stage.root().stop();
       },
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TraceStage t(R"({"fps": 10, "symbols": {"Still": {"frames": 2, "stops": [1]}}})");
    t.start("Still");
    // Lands on a tick, so the following one is exactly 100 ms away.
    t.stage.advance(1000);
    c.arrange(t);
    EXPECT_EQ(t.stage.msUntilDue(), c.due);
  }
}

}  // namespace
}  // namespace er
