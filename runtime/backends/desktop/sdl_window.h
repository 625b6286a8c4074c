#pragma once
// The game's window: the stage at the largest uniform scale that fits the drawing area, centred in a dark
// frame, drawn by Cairo straight into the window's own pixels (SDL's window surface) where the picture can
// have changed, and only those rectangles presented.
#include <SDL.h>
#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

class SdlWindow {
 public:
  // Opens a resizable window at the stage's size, or scaled down to fit the display's usable area with
  // the stage's aspect. SDL video must be initialised. Null, with the reason in *error, on failure.
  static std::unique_ptr<SdlWindow> open(const std::string& title, double stageWidth, double stageHeight,
                                         std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Resizes and exposures; other events are ignored.
  void handleEvent(const SDL_Event& e);

  // A point in window coordinates (mouse events), and a finger's 0..1 of the window, in stage coordinates;
  // a point on the frame lies where no clip is.
  std::pair<double, double> windowToStage(int x, int y) const;
  std::pair<double, double> fingerToStage(float x, float y) const;

  // Draws what changed on the stage (all of it after a resize), and presents when anything is new on
  // screen. True when the stage was drawn.
  bool present(const Stage& stage);
  // A hand over a clip in button mode (the hit target or one of its holders), an arrow elsewhere.
  void pointCursorAt(const Stage& stage, double x, double y);

  const DrawCost& drawCost() const { return cost_; }
  // The drawing area's size in pixels, as last drawn.
  std::pair<int, int> drawnSize() const { return drawnSize_; }
  bool redrawsEveryFrame() const { return forceRedraw_; }

 private:
  SdlWindow(SDL_Window* window, double stageWidth, double stageHeight);
  // The window's pixels as a Cairo surface, got again after a resize; false when SDL has none to give.
  bool attachSurface(std::string* error);
  void detachSurface();
  StageFit fit() const;
  // Draws the damage into the window's pixels; the whole pixels drawn, in the window's coordinates.
  std::vector<SDL_Rect> drawInto(const Stage& stage, const Damage& damage);

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;  // the window's own pixels, SDL's: valid until the window resizes
  // Cairo drawing on those pixels, or on a picture of its own copied in where their layout is none Cairo
  // draws (`staging_` wraps it for SDL's conversion).
  cairo_surface_t* target_ = nullptr;
  SDL_Surface* staging_ = nullptr;
  int width_ = 0, height_ = 0;  // the drawing area in pixels
  double stageWidth_, stageHeight_;
  std::unique_ptr<CairoCanvas> canvas_;
  DamageTracker damage_;
  bool needsDraw_ = true;     // the window's pixels no longer show the stage
  bool needsPresent_ = true;  // the screen no longer shows the window's pixels
  SDL_Cursor* arrow_;
  SDL_Cursor* hand_;
  bool handShown_ = false;
  // ER_REDRAW_EVERY_FRAME in the environment draws the whole stage on every frame tick, for measuring
  // what a frame costs.
  bool forceRedraw_;
  DrawCost cost_;
  std::pair<int, int> drawnSize_{0, 0};
};

}  // namespace er
