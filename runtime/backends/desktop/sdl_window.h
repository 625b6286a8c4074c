#pragma once
// The game's window: the stage at the largest uniform scale that fits the drawing area, centred in a dark
// frame, drawn by Cairo into a kept picture whose changed pixels go to an SDL streaming texture, only where
// the picture can have changed.
#include <SDL.h>
#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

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
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, double stageWidth, double stageHeight);
  bool makeTexture(std::string* error);
  bool makeFrame();
  StageFit fit() const;
  void drawInto(const Stage& stage, const Damage& damage);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  double stageWidth_, stageHeight_;
  std::unique_ptr<CairoCanvas> canvas_;
  cairo_surface_t* frame_ = nullptr;  // the window's picture, kept: a frame redraws only what changed
  DamageTracker damage_;
  bool needsDraw_ = true;     // the texture no longer shows the stage
  bool needsPresent_ = true;  // the screen no longer shows the texture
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
