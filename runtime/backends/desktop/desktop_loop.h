#pragma once
// The desktop's main loop: SDL events to pointer input and the lifecycle, real time to the stage's
// virtual clock, the network read again when it changed, the window drawn where the picture changed;
// asleep in between.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/backends/desktop/desktop_lifecycle.h"
#include "runtime/backends/desktop/linux_network.h"
#include "runtime/backends/desktop/netlink_watch.h"
#include "runtime/backends/desktop/sdl_window.h"
#include "runtime/host_input.h"
#include "runtime/keys.h"
#include "runtime/stage.h"

namespace er {

// Sets the input hints and starts SDL's video and events; false, with the reason, when there is no
// display to open a window on.
bool startSdlVideo(std::string* error);

class DesktopLoop {
 public:
  // A stall (a debugger, a suspended laptop) moves the game on by this much at most, not by the whole gap.
  static constexpr int64_t kMaxStepMs = 250;

  DesktopLoop(SdlWindow& window, DesktopLifecycle& lifecycle, LinuxNetwork& network);

  // Runs until the window closes or the game calls Lifecycle::exit(). Returns with the app still in
  // front if it was; leaving the front and saving is the caller's part of ending.
  // `afterStep` (optional) runs after every step of the clock, before drawing.
  void run(Stage& stage, const std::function<void(Stage&)>& afterStep = {});

  // One event: pointer input goes to the stage, window events to the window and the lifecycle.
  void handle(const SDL_Event& e, Stage& stage);
  bool quitRequested() const { return quit_; }
  // Where the keys of play without a pointer go (runtime/backends/desktop/sdl_keys.h); none: nowhere.
  std::function<void(const KeyPress&)> onKeyPress;
  // Sees the pointer input and the window's size changes just before the game (null: nothing does).
  void observe(HostInputObserver* observer) { observer_ = observer; }

 private:
  SdlWindow& window_;
  DesktopLifecycle& lifecycle_;
  LinuxNetwork& network_;
  // Set when mouse buttons arrive a second time as touches; the mouse copy is then dropped.
  bool mouseAsTouch_ = false;
  bool quit_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  bool cursorKnown_ = false;
  double cursorX_ = 0, cursorY_ = 0;
  HostInputObserver* observer_ = nullptr;
  Uint32 networkWoke_;  // the event type the network watch wakes the wait with
  NetworkWatch networkWatch_;
};

}  // namespace er
