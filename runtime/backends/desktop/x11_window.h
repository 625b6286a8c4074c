#pragma once
// The game's window, straight on X11 (Xlib, the library Cairo already maps): the stage at the largest
// uniform scale that fits the drawing area, centred in a dark frame, drawn by Cairo straight into the
// pixels of an X image where the picture can have changed, and only those rectangles presented: through
// shared memory (MIT-SHM) on a local display, by plain XPutImage where the display cannot share memory
// (a remote one). Either way a pixel is copied once at most on its way to the screen.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/backends/desktop/window_event.h"
#include "runtime/damage.h"
#include "runtime/stage.h"
#include "runtime/stage_fit.h"

namespace er {

class CairoCanvas;

// What drawing has cost so far: Cairo's work on this thread, frames presented without it not counted.
struct DrawCost {
  int64_t frames = 0;
  double cpuSeconds = 0;
  std::chrono::steady_clock::time_point firstPresented{};      // when the first picture reached the screen
  std::chrono::system_clock::time_point firstPresentedWall{};  // the same on the wall clock, for a
                                                               // measurement from outside the process
};

// The connection to the X server, made before the window (while the game's data parses).
class X11Display {
 public:
  // Connects to $DISPLAY; null, with "no display to open a window on" or the reason, when it cannot.
  // Catches SIGINT and SIGTERM as a close (runtime/backends/desktop/loop_wake.h).
  static std::unique_ptr<X11Display> connect(std::string* error);
  ~X11Display();
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;

 private:
  friend class X11Window;
  explicit X11Display(void* display) : display_(display) {}
  void* display_;  // Xlib's Display
};

class X11Window {
 public:
  // Opens a resizable window at the stage's size, or scaled down to fit the display's usable area with
  // the stage's aspect. Null, with the reason in *error, on failure.
  static std::unique_ptr<X11Window> open(std::unique_ptr<X11Display> display, const std::string& title,
                                         double stageWidth, double stageHeight, std::string* error);
  ~X11Window();
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;

  // The next event already come, without waiting; false when there is none. Resizes and exposures are
  // taken in here as well as reported.
  bool nextEvent(WindowEvent* out);
  // Sleeps until an event comes from the display, the loop is woken (loop_wake.h) or `timeoutMs` pass.
  void wait(int timeoutMs);

  // A point in window pixels in stage coordinates; a point on the frame lies where no clip is.
  std::pair<double, double> windowToStage(int x, int y) const;

  // Draws what changed on the stage (all of it after a resize), and presents when anything is new on
  // screen. True when the stage was drawn.
  bool present(const Stage& stage);
  // A hand over a clip in button mode (the hit target or one of its holders), an arrow elsewhere.
  void pointCursorAt(const Stage& stage, double x, double y);
  // Holds the screen saver off a while longer; called on every step while the game asks for it.
  void holdScreenSaverOff();

  const DrawCost& drawCost() const { return cost_; }
  // The drawing area's size in pixels, as last drawn.
  std::pair<int, int> drawnSize() const { return drawnSize_; }
  bool redrawsEveryFrame() const { return forceRedraw_; }
  // Whether the pixels go through shared memory (false: XPutImage over the connection).
  bool sharesMemory() const;

 private:
  struct X;  // the X resources, in x11_window.cpp
  X11Window(std::unique_ptr<X11Display> display, std::unique_ptr<X> x, double stageWidth, double stageHeight);
  // Pixels of the window's size to draw into, made anew after a resize; false when none can be made.
  bool attachImage(std::string* error);
  void detachImage();
  StageFit fit() const;
  // Draws the damage into the image; the whole pixels drawn, in the window's coordinates.
  std::vector<Rect> drawInto(const Stage& stage, const Damage& damage);
  // Puts the rectangles of the image on the window.
  void put(const std::vector<Rect>& rects);

  std::unique_ptr<X11Display> display_;
  std::unique_ptr<X> x_;
  int width_ = 0, height_ = 0;  // the image's size in pixels
  int wantW_ = 0, wantH_ = 0;   // the window's size as last configured
  double stageWidth_, stageHeight_;
  std::unique_ptr<CairoCanvas> canvas_;
  DamageTracker damage_;
  bool needsDraw_ = true;     // the image no longer shows the stage
  bool needsPresent_ = true;  // the screen no longer shows the image
  bool mapped_ = false;       // the window is on screen (pixels put before are lost)
  bool handShown_ = false;
  // ER_REDRAW_EVERY_FRAME in the environment draws the whole stage on every frame tick, for measuring
  // what a frame costs.
  bool forceRedraw_;
  DrawCost cost_;
  std::pair<int, int> drawnSize_{0, 0};
  std::chrono::steady_clock::time_point saverReset_{};
};

}  // namespace er
