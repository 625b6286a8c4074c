/*
 * Feeds hand-made window events to the desktop lifecycle, with no real window, and checks which
 * handlers it calls and how often. Most cases go through a small recorder that turns handler calls
 * into letters of one string, so a single comparison covers both their number and their order. The
 * launch call and the exit request are checked on their own, as they do not depend on window
 * events.
 */
#include "runtime/backends/desktop/desktop_lifecycle.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace er {
namespace {

using K = WindowEvent::Kind;

WindowEvent windowEvent(K kind) { return WindowEvent{.kind = kind}; }

WindowEvent keyDown(unsigned long keysym, bool repeat = false) {
  return WindowEvent{.kind = K::KeyDown, .keysym = keysym, .repeat = repeat};
}

// Records the handlers in order: "-" for leaving the front, "+" for returning, "k" for the back key.
struct Traced {
  // The handlers capture this, so a Traced must stay where it was built and not be copied or
  // moved.
  Traced() {
    lifecycle.onActivate([this] { trace += "+"; });
    lifecycle.onDeactivate([this] { trace += "-"; });
    // An unexpected key leaves a "?" in the trace, so it fails the comparison instead of going
    // unnoticed.
    lifecycle.onKey([this](int key) { trace += key == kBackKey ? "k" : "?"; });
  }
  DesktopLifecycle lifecycle;
  std::string trace;
};

// A new lifecycle counts as in front, so the opening events call nothing. Hidden and FocusLost
// together give one "-", and Shown and FocusGained together give one "+".
TEST(DesktopLifecycleTest, WindowEventsMoveTheAppOutOfAndBackToTheFrontOncePerTransition) {
  struct Case {
    const char* what;
    std::vector<K> events;
    std::string trace;
    bool inFrontAfter;
  } cases[] = {
      {"the window opening", {K::Shown, K::Exposed, K::FocusGained}, "", true},
      {"focus lost twice", {K::FocusLost, K::FocusLost}, "-", false},
      {"focus lost and back", {K::FocusLost, K::FocusGained}, "-+", true},
      {"iconic (minimised) and mapped again",
       {K::Hidden, K::FocusLost, K::Shown, K::FocusGained},
       "-+",
       true},
      {"unmapped and mapped", {K::Hidden, K::Shown}, "-+", true},
      {"twice away and back", {K::FocusLost, K::FocusGained, K::Hidden, K::Shown}, "-+-+", true},
      {"resizes, exposures, the pointer and a close are not the lifecycle",
       {K::Resized, K::Exposed, K::PointerMove, K::PointerDown, K::PointerUp, K::KeyUp, K::Close},
       "",
       true},
  };
  for (const Case& c : cases) {
    Traced t;
    for (K id : c.events) t.lifecycle.handleEvent(windowEvent(id));
    EXPECT_EQ(t.trace, c.trace) << c.what;
    EXPECT_EQ(t.lifecycle.inFront(), c.inFrontAfter) << c.what;
  }
}

TEST(DesktopLifecycleTest, ClosingLeavesTheFrontOnlyIfTheAppIsStillThere) {
  Traced inFront;
  inFront.lifecycle.leaveFront();
  EXPECT_EQ(inFront.trace, "-") << "a close in front saves as leaving does";

  Traced away;
  away.lifecycle.handleEvent(windowEvent(K::Hidden));
  away.lifecycle.leaveFront();
  EXPECT_EQ(away.trace, "-") << "already left: not a second time";
}

// Of the five presses only the first Escape and XF86XK_Back reach the handler; the repeat, XK_a
// and XK_Return do not, or the trace would hold more than "kk".
TEST(DesktopLifecycleTest, EscapeAndTheBackKeyAreTheBackKey) {
  Traced t;
  for (const WindowEvent& e : {keyDown(XK_Escape), keyDown(XK_Escape, true), keyDown(XK_a),
                               keyDown(XF86XK_Back), keyDown(XK_Return)})
    t.lifecycle.handleEvent(e);
  EXPECT_EQ(t.trace, "kk") << "held keys repeat nothing, other keys are not the back key";
}

TEST(DesktopLifecycleTest, TheLaunchInvokeComesOnceWhenTheFirstFrameIsShown) {
  DesktopLifecycle lifecycle;
  int early = 0, late = 0;
  lifecycle.onInvoke([&] { ++early; });
  EXPECT_EQ(early, 0) << "nothing before the first frame";
  lifecycle.firstFrameShown();
  lifecycle.firstFrameShown();
  EXPECT_EQ(early, 1) << "once per process, however many frames follow";
  lifecycle.onInvoke([&] { ++late; });
  EXPECT_EQ(late, 1) << "a handler given after the launch hears of it at once";
}

TEST(DesktopLifecycleTest, ExitAsksTheLoopToEndAndHandlersMayBeCleared) {
  Traced t;
  EXPECT_FALSE(t.lifecycle.exitRequested());
  t.lifecycle.exit();
  EXPECT_TRUE(t.lifecycle.exitRequested());

  // An empty handler must count as none and not be called when focus goes and returns. The empty
  // trace also shows that exit ran neither handler.
  t.lifecycle.onDeactivate({});
  t.lifecycle.onActivate({});
  t.lifecycle.handleEvent(windowEvent(K::FocusLost));
  t.lifecycle.handleEvent(windowEvent(K::FocusGained));
  EXPECT_EQ(t.trace, "") << "a session that ended left no handler behind";
}

}  // namespace
}  // namespace er
