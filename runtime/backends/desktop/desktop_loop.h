#pragma once
// The desktop's main loop: the window's events to pointer input and the lifecycle, real time to the
// stage's virtual clock, the network read again when it changed, the window drawn where the picture
// changed; asleep in between, on the display's connection and the loop's wake-up (loop_wake.h).
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/backends/desktop/desktop_lifecycle.h"
#include "runtime/backends/desktop/linux_network.h"
#include "runtime/backends/desktop/netlink_watch.h"
#include "runtime/backends/desktop/window_event.h"
#include "runtime/backends/desktop/x11_window.h"
#include "runtime/host_input.h"
#include "runtime/keys.h"
#include "runtime/stage.h"

namespace er {

// Milliseconds on the monotonic clock since the process first asked.
uint64_t monotonicMs();

class DesktopLoop {
 public:
  // A stall (a debugger, a suspended laptop) moves the game on by this much at most, not by the whole gap.
  static constexpr int64_t kMaxStepMs = 250;

  DesktopLoop(X11Window& window, DesktopLifecycle& lifecycle, LinuxNetwork& network);

  // Runs until the window closes (or SIGINT or SIGTERM comes) or the game calls Lifecycle::exit().
  // Returns with the app still in front if it was; leaving the front and saving is the caller's part of
  // ending. `afterStep` (optional) runs after every step of the clock, before drawing.
  void run(Stage& stage, const std::function<void(Stage&)>& afterStep = {});

  // One event: pointer input goes to the stage, window events to the lifecycle.
  void handle(const WindowEvent& e, Stage& stage);
  bool quitRequested() const { return quit_; }
  // Where the keys of play without a pointer go (runtime/backends/desktop/x11_keys.h); none: nowhere.
  std::function<void(const KeyPress&)> onKeyPress;
  // Sees the pointer input and the window's size changes just before the game (null: nothing does).
  void observe(HostInputObserver* observer) { observer_ = observer; }

 private:
  X11Window& window_;
  DesktopLifecycle& lifecycle_;
  LinuxNetwork& network_;
  bool quit_ = false;
  bool cursorKnown_ = false;
  double cursorX_ = 0, cursorY_ = 0;
  HostInputObserver* observer_ = nullptr;
  NetworkWatch networkWatch_;
};

}  // namespace er
