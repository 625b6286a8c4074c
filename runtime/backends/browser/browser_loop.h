#pragma once
// The browser's main loop: requestAnimationFrame moves the stage's virtual clock by the real time passed,
// touch and mouse on the canvas are the pointer, and the canvas is drawn when the picture can have
// changed, its backing store following the canvas's CSS size times the device pixel ratio, the stage
// uniformly scaled and centred on it in a dark frame.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/backends/browser/browser_platform.h"
#include "runtime/backends/browser/canvas2d_canvas.h"
#include "runtime/host_input.h"
#include "runtime/keys.h"
#include "runtime/stage.h"
#include "runtime/stage_fit.h"

namespace er {

class BrowserLoop {
 public:
  // A tab left in the background gets no frames; on return the game moves on by at most this much rather
  // than jumping ahead by the whole absence.
  static constexpr double kMaxStepMs = 250;

  // Draws on the canvas found by `canvasSelector`; `platform` gives the lifecycle (exit) and the sound
  // (unlocked by the first gesture). One loop per page; it lives as long as the page.
  // `pageHook`: the name of the page's debug hook, window[pageHook], when the app made one.
  BrowserLoop(BrowserPlatform& platform, const char* canvasSelector, std::string pageHook);

  // Drives `stage` from the next animation frame on. When the game asks to exit, `end` runs (the app
  // leaves the front, saves and drops the stage) and the loop stops touching the stage.
  void run(Stage& stage, std::function<void()> end);

  // Milliseconds of one draw of the current picture, the mean of n draws; 0 when no stage runs.
  double drawCost(int n);

  // The entry points of the page's callbacks.
  bool frame(double now);
  void pointerDown(double cssX, double cssY);
  void pointerUp(double cssX, double cssY);
  void keyPress(const KeyPress& press);
  void pointerMove(double cssX, double cssY);  // while the pointer is down; only the observer sees it
  void unlockSound() { platform_.sound.unlock(); }
  // Sees the pointer input just before the game (null: nothing does).
  void observe(HostInputObserver* observer) { observer_ = observer; }

  // Where the keys of play without a pointer go (browser_keys.h), and what runs after every step of the
  // clock, before drawing; each optional.
  std::function<void(const KeyPress&)> onKeyPress;
  std::function<void()> afterStep;

  bool fingerDown = false;
  int finger = -1;

 private:
  StageFit fit() const;
  std::pair<double, double> toStage(double cssX, double cssY) const;
  void present();
  void draw();

  BrowserPlatform& platform_;
  const char* canvasSelector_;
  std::string pageHook_;
  Canvas2dCanvas canvas_;
  Stage* stage_ = nullptr;
  std::function<void()> end_;
  double lastFrame_ = -1;
  double carried_ = 0;
  uint64_t fingerprint_ = 0;
  int width_ = 0, height_ = 0;
  bool drawn_ = false;
  HostInputObserver* observer_ = nullptr;
};

}  // namespace er
