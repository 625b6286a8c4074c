/*
 * Feeds hand-made SDL events to a DesktopLifecycle and compares the handlers it calls with an
 * expected trace. Window events switch it between in front and away, and a handler runs only when
 * that state really changes. Closing goes through the same switch, while the launch call and the
 * exit request are separate one-way marks. No window is opened: the events are passed straight to
 * handleEvent.
 */
#include "runtime/backends/desktop/desktop_lifecycle.h"

#include <gtest/gtest.h>

namespace er {
namespace {

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// Records the handlers in order: "-" for leaving the front, "+" for returning, "k" for the back key.
struct Traced {
  Traced() {
    // The handlers capture this, so a Traced must stay where it was built; a copy would go on
    // writing to the first one's trace.
    lifecycle.onActivate([this] { trace += "+"; });
    lifecycle.onDeactivate([this] { trace += "-"; });
    // A key other than kBackKey that got through would show as "?" and spoil the expected trace.
    lifecycle.onKey([this](int key) { trace += key == kBackKey ? "k" : "?"; });
  }
  DesktopLifecycle lifecycle;
  std::string trace;
};

TEST(DesktopLifecycleTest, WindowEventsMoveTheAppOutOfAndBackToTheFrontOncePerTransition) {
  // In the minimized case the first event gives "-", the focus loss adds nothing because the app
  // is already away, the restore gives "+", and the focus gain again adds nothing.
  struct Case {
    const char* what;
    std::vector<SDL_WindowEventID> events;
    std::string trace;
    bool inFrontAfter;
  } cases[] = {
      {"the window opening",
       {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_FOCUS_GAINED},
       "",
       true},
      {"focus lost twice", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST}, "-", false},
      {"focus lost and back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, "-+", true},
      {"minimized and restored",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
        SDL_WINDOWEVENT_FOCUS_GAINED},
       "-+",
       true},
      {"hidden and shown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, "-+", true},
      {"twice away and back",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED},
       "-+-+",
       true},
      {"moves and resizes are not the lifecycle",
       {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_ENTER,
        SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_MAXIMIZED},
       "",
       true},
  };
  for (const Case& c : cases) {
    // A fresh lifecycle already counts as in front, which is why the events of an opening window
    // leave the trace empty.
    Traced t;
    for (SDL_WindowEventID id : c.events) t.lifecycle.handleEvent(windowEvent(id));
    EXPECT_EQ(t.trace, c.trace) << c.what;
    EXPECT_EQ(t.lifecycle.inFront(), c.inFrontAfter) << c.what;
  }
}

TEST(DesktopLifecycleTest, ClosingLeavesTheFrontOnlyIfTheAppIsStillThere) {
  Traced inFront;
  inFront.lifecycle.leaveFront();
  EXPECT_EQ(inFront.trace, "-") << "a close in front saves as leaving does";

  Traced away;
  away.lifecycle.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  away.lifecycle.leaveFront();
  EXPECT_EQ(away.trace, "-") << "already left: not a second time";
}

TEST(DesktopLifecycleTest, EscapeAndTheBackKeyAreTheBackKey) {
  Traced t;
  // Five events give two calls: the first Escape and SDLK_AC_BACK. The second Escape carries the
  // repeat flag and is dropped.
  for (const SDL_Event& e : {keyDown(SDLK_ESCAPE), keyDown(SDLK_ESCAPE, true), keyDown(SDLK_a),
                             keyDown(SDLK_AC_BACK), keyDown(SDLK_RETURN)})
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
  // The first frame was shown before this handler was given, so it runs inside onInvoke itself and
  // no later event is needed.
  lifecycle.onInvoke([&] { ++late; });
  EXPECT_EQ(late, 1) << "a handler given after the launch hears of it at once";
}

TEST(DesktopLifecycleTest, ExitAsksTheLoopToEndAndHandlersMayBeCleared) {
  Traced t;
  EXPECT_FALSE(t.lifecycle.exitRequested());
  // The trace is still expected to be empty at the end, so asking for the exit must not call the
  // deactivate handler by itself.
  t.lifecycle.exit();
  EXPECT_TRUE(t.lifecycle.exitRequested());

  // An empty function takes the handler away. The events that follow must then pass without a
  // call.
  t.lifecycle.onDeactivate({});
  t.lifecycle.onActivate({});
  t.lifecycle.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  t.lifecycle.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(t.trace, "") << "a session that ended left no handler behind";
}

}  // namespace
}  // namespace er
