#include "runtime/backends/desktop/sdl_window.h"

#include <cairo.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/render.h"
#include "runtime/stage_fit.h"

namespace er {
namespace {

// Counts only the time this thread spends running, so waiting for other work does not enter the
// drawing cost.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The stage's size, or the largest size with its aspect that fits the display's usable area.
std::pair<int, int> openingSize(double stageWidth, double stageHeight) {
  // Starting at 1 means the stage is never enlarged. An 800 by 480 stage on a usable area of 640
  // by 400 gets min(1, 0.8, 0.83) = 0.8 and opens at 640 by 384. When SDL cannot tell the usable
  // area, the stage's own size is used.
  double scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    scale = std::min({1.0, usable.w / stageWidth, usable.h / stageHeight});
  return {std::max(1, static_cast<int>(stageWidth * scale)),
          std::max(1, static_cast<int>(stageHeight * scale))};
}

bool buttonUnder(const Stage& stage, double x, double y) {
  for (const Clip* c = stage.hitTest(x, y); c; c = c->parent())
    if (c->buttonMode) return true;
  return false;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, double stageWidth, double stageHeight,
                                           std::string* error) {
  if (stageWidth <= 0 || stageHeight <= 0) stageWidth = 800, stageHeight = 480;
  // Cairo does all the drawing, so presenting is one copy of the changed pixels to the display. X11
  // gives the window pixels of its own, shown through shared memory; SDL would otherwise route them
  // through an OpenGL texture, which on a machine without a GPU maps a software GL stack (a hundred
  // megabytes) to copy a picture. The environment still decides where it sets the hint; drivers with no
  // pixels of their own (Wayland) keep SDL's texture.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  auto [w, h] = openingSize(stageWidth, stageHeight);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) {
    if (error) *error = std::string("cannot create the window: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> result(new SdlWindow(window, stageWidth, stageHeight));
  if (!result->attachSurface(error)) return nullptr;
  return result;
}

SdlWindow::SdlWindow(SDL_Window* window, double stageWidth, double stageHeight)
    : window_(window),
      stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      forceRedraw_(SDL_getenv("ER_REDRAW_EVERY_FRAME") != nullptr) {
  SDL_SetWindowMinimumSize(window_, 160, 96);
}

SdlWindow::~SdlWindow() {
  canvas_.reset();
  detachSurface();
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::detachSurface() {
  if (staging_) SDL_FreeSurface(staging_);
  if (target_) cairo_surface_destroy(target_);
  staging_ = nullptr, target_ = nullptr, surface_ = nullptr;
}

bool SdlWindow::attachSurface(std::string* error) {
  if (surface_) return true;
  detachSurface();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    if (error) *error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  // Cairo's RGB24 and ARGB32 are one native-endian 32-bit word a pixel, red in bits 16 to 23: SDL's
  // XRGB8888 and ARGB8888. Every picture is opaque, so either draws the same.
  cairo_format_t format = surface->format->format == SDL_PIXELFORMAT_XRGB8888   ? CAIRO_FORMAT_RGB24
                          : surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? CAIRO_FORMAT_ARGB32
                                                                                : CAIRO_FORMAT_INVALID;
  if (format != CAIRO_FORMAT_INVALID) {
    target_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), format,
                                                  surface->w, surface->h, surface->pitch);
  } else {
    target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface->w, surface->h);
    if (cairo_surface_status(target_) == CAIRO_STATUS_SUCCESS)
      staging_ = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(target_), surface->w,
                                                    surface->h, 32, cairo_image_surface_get_stride(target_),
                                                    SDL_PIXELFORMAT_XRGB8888);
  }
  if (cairo_surface_status(target_) != CAIRO_STATUS_SUCCESS ||
      (format == CAIRO_FORMAT_INVALID && !staging_)) {
    if (error) *error = "cannot draw in the window: no picture of its size";
    detachSurface();
    return false;
  }
  surface_ = surface;
  width_ = surface->w, height_ = surface->h;
  needsDraw_ = true;
  return true;
}

void SdlWindow::handleEvent(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SDL makes the window's pixels anew at the next request; the old ones go then.
      detachSurface();
      needsDraw_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      needsPresent_ = true;
      break;
    default:
      break;
  }
}

StageFit SdlWindow::fit() const { return fitStage(stageWidth_, stageHeight_, width_, height_); }

// Window coordinates are the window's points, which a high-density display shows with more pixels.
std::pair<double, double> SdlWindow::windowToStage(int x, int y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {x, y};
  return pointerOnStage(fit(), x * double(width_) / w, y * double(height_) / h);
}

std::pair<double, double> SdlWindow::fingerToStage(float x, float y) const {
  return pointerOnStage(fit(), x * double(width_), y * double(height_));
}

std::vector<SDL_Rect> SdlWindow::drawInto(const Stage& stage, const Damage& damage) {
  double started = threadCpuSeconds();
  cairo_t* cr = cairo_create(target_);
  if (canvas_)
    canvas_->setTarget(cr);
  else
    canvas_ = std::make_unique<CairoCanvas>(cr);
  StageFit fit = this->fit();
  bool whole = std::any_of(damage.rects.begin(), damage.rects.end(), [&](const Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= stageWidth_ && r.y + r.h >= stageHeight_;
  });
  // Each damaged area on whole pixels of the window, cleared there and drawn over by everything that can
  // reach it, one after another; only those pixels go to the screen. A whole frame is the window's every
  // pixel.
  std::vector<Rect> pixels;
  if (whole) {
    pixels.push_back({0, 0, double(width_), double(height_)});
  } else {
    for (const Rect& area : damage.rects)
      if (Rect p = fit.surfacePixels(area); !p.empty()) pixels.push_back(p);
  }
  for (const Rect& p : pixels) {
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, fit.x, fit.y);
    cairo_scale(cr, fit.scale, fit.scale);
    if (whole) {
      drawStage(stage, *canvas_);
    } else {
      canvas_->clear(Color{0, 0, 0, 1});
      auto [sx, sy] = fit.toStage(p.x, p.y);
      drawStageArea(stage, *canvas_, {sx - 1, sy - 1, p.w / fit.scale + 2, p.h / fit.scale + 2});
    }
    canvas_->setTarget(cr);  // closes anything the drawing left open while the context still lives
    cairo_restore(cr);
    // The frame goes over whatever the stage's pictures put beyond its edges.
    cairo_set_source_rgba(cr, kStageFrameColor.r, kStageFrameColor.g, kStageFrameColor.b, 1);
    for (const Rect& m : fit.margins()) cairo_rectangle(cr, m.x, m.y, m.w, m.h);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(target_);
  std::vector<SDL_Rect> rects;
  // Within the window: the fit's rounding can reach a pixel beyond its edge, and SDL's X11 driver
  // misplaces a rectangle that starts before it.
  for (const Rect& p : pixels) {
    int x0 = std::max(0, int(p.x)), y0 = std::max(0, int(p.y));
    int x1 = std::min(width_, int(p.x + p.w)), y1 = std::min(height_, int(p.y + p.h));
    if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  if (staging_)
    for (SDL_Rect r : rects) SDL_BlitSurface(staging_, &r, surface_, &r);
  drawnSize_ = {width_, height_};
  cost_.cpuSeconds += threadCpuSeconds() - started;
  ++cost_.frames;
  return rects;
}

bool SdlWindow::present(const Stage& stage) {
  if (!attachSurface(nullptr)) return false;
  bool drew = false;
  if (needsDraw_ || forceRedraw_) damage_.forget();
  Damage damage = damage_.changed(stage);
  std::vector<SDL_Rect> rects;
  if (!damage.empty()) {
    rects = drawInto(stage, damage);
    needsDraw_ = false;
    drew = true;
  }
  if (needsPresent_ || !rects.empty()) {
    // An exposure shows the whole window again; a drawn frame only what it drew.
    int shown = needsPresent_ ? SDL_UpdateWindowSurface(window_)
                              : SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    needsPresent_ = false;
    if (shown != 0) {
      // The window's pixels went (a resize SDL saw first): drawn again on fresh ones next time.
      detachSurface();
      needsDraw_ = true;
    } else if (cost_.firstPresented == std::chrono::steady_clock::time_point{}) {
      cost_.firstPresented = std::chrono::steady_clock::now();
      cost_.firstPresentedWall = std::chrono::system_clock::now();
    }
  }
  return drew;
}

void SdlWindow::pointCursorAt(const Stage& stage, double x, double y) {
  bool hand = buttonUnder(stage, x, y);
  if (hand == handShown_) return;
  handShown_ = hand;
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

}  // namespace er
