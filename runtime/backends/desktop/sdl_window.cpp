/*
 * Shows a stage in an SDL window. Each present() asks the damage tracker which areas of the stage
 * changed, has Cairo repaint them in a kept image surface, uploads those pixels to a streaming
 * texture and lets the renderer copy the texture to the screen. Two flags carry work from one call
 * to the next: needsDraw_ makes the next present() repaint everything, while needsPresent_ only
 * has the texture copied again. Surface and texture share one size in pixels, and fit() maps the
 * stage onto it for drawing and pointer input alike.
 */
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
  auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // One bad side replaces both, so the aspect stays sensible and the divisions by the stage's size
  // are never by zero.
  if (stageWidth <= 0 || stageHeight <= 0) stageWidth = 800, stageHeight = 480;
  auto [w, h] = openingSize(stageWidth, stageHeight);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) return fail("cannot create the window");
  // Cairo does all the drawing; the renderer only copies one texture to the screen. Where the environment
  // turns framebuffer acceleration off (a virtual display has no GPU, and software OpenGL there costs
  // memory and time), the software renderer presents through the window's own framebuffer instead.
  bool accelerated = SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated ? 0 : SDL_RENDERER_SOFTWARE);
  // Flags of 0 left the choice of driver to SDL; if none of its choices worked, the software
  // renderer gets its own try.
  if (!renderer && accelerated) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    // The message is built before the window is destroyed, because SDL_GetError() gives the latest
    // error and a later SDL call may replace it.
    auto result = fail("cannot draw in the window");
    SDL_DestroyWindow(window);
    return result;
  }
  // From here the object owns the window and the renderer, so a failure to make the texture
  // releases both through the destructor.
  std::unique_ptr<SdlWindow> result(new SdlWindow(window, renderer, stageWidth, stageHeight));
  if (!result->makeTexture(error)) return nullptr;
  return result;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, double stageWidth, double stageHeight)
    : window_(window),
      renderer_(renderer),
      stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      forceRedraw_(SDL_getenv("ER_REDRAW_EVERY_FRAME") != nullptr) {
  SDL_SetWindowMinimumSize(window_, 160, 96);
}

SdlWindow::~SdlWindow() {
  canvas_.reset();
  if (frame_) cairo_surface_destroy(frame_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
  // Destroying a renderer also frees its textures, so the texture has to go first; the window goes
  // last because the renderer draws into it.
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::makeTexture(std::string* error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
    SDL_GetWindowSize(window_, &w, &h);
  w = std::max(w, 1), h = std::max(h, 1);
  // An unchanged size keeps the texture and its picture. A caller that needs a new one of the same
  // size must clear texture_ first.
  if (texture_ && w == textureWidth_ && h == textureHeight_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  // ARGB8888 is Cairo's ARGB32: one native-endian 32-bit word per pixel, alpha in the top byte.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!texture_) {
    if (error) *error = std::string("cannot make the window's picture: ") + SDL_GetError();
    // With texture_ null as well, the next present() tries again.
    textureWidth_ = textureHeight_ = 0;
    return false;
  }
  // The pixels are copied as they are; blending would mix them with whatever the renderer's target
  // held before.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  textureWidth_ = w, textureHeight_ = h;
  needsDraw_ = true;
  return true;
}

void SdlWindow::handleEvent(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
    if (texture_) SDL_DestroyTexture(texture_);
    // A reset can lose the texture's contents or the texture itself. The null pointer gets
    // makeTexture() past its same-size shortcut, and the new texture sets needsDraw_, so the whole
    // stage is drawn again.
    texture_ = nullptr;
    makeTexture(nullptr);
    return;
  }
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      makeTexture(nullptr);
      needsDraw_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // The texture still holds the picture, so copying it again is enough and Cairo has nothing
      // to do.
      needsPresent_ = true;
      break;
    default:
      break;
  }
}

StageFit SdlWindow::fit() const { return fitStage(stageWidth_, stageHeight_, textureWidth_, textureHeight_); }

// Window coordinates are the window's points, which a high-density display shows with more pixels.
std::pair<double, double> SdlWindow::windowToStage(int x, int y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {x, y};
  // Scales points to pixels before undoing the fit: in a window 800 points wide with a texture of
  // 1600 pixels, x = 100 is pixel 200.
  return pointerOnStage(fit(), x * double(textureWidth_) / w, y * double(textureHeight_) / h);
}

std::pair<double, double> SdlWindow::fingerToStage(float x, float y) const {
  return pointerOnStage(fit(), x * double(textureWidth_), y * double(textureHeight_));
}

bool SdlWindow::makeFrame() {
  // The surface is replaced only when the texture's size has changed. A new surface is blank,
  // which does no harm because makeTexture() has then asked for a full redraw.
  if (frame_ && cairo_image_surface_get_width(frame_) == textureWidth_ &&
      cairo_image_surface_get_height(frame_) == textureHeight_)
    return true;
  if (frame_) cairo_surface_destroy(frame_);
  frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, textureWidth_, textureHeight_);
  // Cairo reports failure through the status of the returned surface, not a null pointer, and the
  // error surface is released like any other.
  if (cairo_surface_status(frame_) == CAIRO_STATUS_SUCCESS) return true;
  cairo_surface_destroy(frame_);
  frame_ = nullptr;
  return false;
}

void SdlWindow::drawInto(const Stage& stage, const Damage& damage) {
  if (!makeFrame()) return;
  double started = threadCpuSeconds();
  cairo_t* cr = cairo_create(frame_);
  if (canvas_)
    canvas_->setTarget(cr);
  else
    canvas_ = std::make_unique<CairoCanvas>(cr);
  StageFit fit = this->fit();
  // A single rectangle has to cover the stage by itself; two halves that cover it together are
  // still drawn as two areas.
  bool whole = std::any_of(damage.rects.begin(), damage.rects.end(), [&](const Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= stageWidth_ && r.y + r.h >= stageHeight_;
  });
  // Each damaged area on whole pixels of the window, cleared there and drawn over by everything that can
  // reach it, one after another; only those pixels go to the screen. A whole frame is the window's every
  // pixel.
  std::vector<Rect> pixels;
  if (whole) {
    pixels.push_back({0, 0, double(textureWidth_), double(textureHeight_)});
  } else {
    for (const Rect& area : damage.rects)
      if (Rect p = fit.surfacePixels(area); !p.empty()) pixels.push_back(p);
  }
  for (const Rect& p : pixels) {
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    // This outer clip holds for the stage and for the margins painted after it, so nothing outside
    // p changes in the kept picture.
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, fit.x, fit.y);
    cairo_scale(cr, fit.scale, fit.scale);
    if (whole) {
      drawStage(stage, *canvas_);
    } else {
      canvas_->clear(Color{0, 0, 0, 1});
      auto [sx, sy] = fit.toStage(p.x, p.y);
      // Asks for one stage unit more on each side, so that a shape touching the area's edge is not
      // missed through rounding. At scale 2, 100 pixels are 50 units and 52 are asked for; the
      // clip keeps the surplus off the picture.
      drawStageArea(stage, *canvas_, {sx - 1, sy - 1, p.w / fit.scale + 2, p.h / fit.scale + 2});
    }
    canvas_->setTarget(cr);  // closes anything the drawing left open while the context still lives
    // Drops the stage's transform but keeps the clip, since the margins are given in window
    // pixels.
    cairo_restore(cr);
    // The frame goes over whatever the stage's pictures put beyond its edges.
    cairo_set_source_rgba(cr, kStageFrameColor.r, kStageFrameColor.g, kStageFrameColor.b, 1);
    for (const Rect& m : fit.margins()) cairo_rectangle(cr, m.x, m.y, m.w, m.h);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(frame_);
  int stride = cairo_image_surface_get_stride(frame_);
  for (const Rect& p : pixels) {
    int x0 = int(p.x), y0 = int(p.y), x1 = x0 + int(p.w), y1 = y0 + int(p.h);
    if (x1 <= x0 || y1 <= y0) continue;
    // Points at the area's first pixel, at 4 bytes each: with a stride of 3200, x0 = 10 and y0 = 2
    // give 6400 + 40 = 6440. The full stride is passed on as the pitch, so SDL steps over the rest
    // of each row.
    const unsigned char* data = cairo_image_surface_get_data(frame_) + y0 * stride + x0 * 4;
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_UpdateTexture(texture_, &rect, data, stride);
  }
  drawnSize_ = {textureWidth_, textureHeight_};
  cost_.cpuSeconds += threadCpuSeconds() - started;
  ++cost_.frames;
}

bool SdlWindow::present(const Stage& stage) {
  if (!texture_ && !makeTexture(nullptr)) return false;
  bool drew = false;
  // Has to come before changed(): once the tracker has forgotten the last picture, it reports the
  // whole stage as damaged.
  if (needsDraw_ || forceRedraw_) damage_.forget();
  Damage damage = damage_.changed(stage);
  if (!damage.empty()) {
    drawInto(stage, damage);
    needsDraw_ = false;
    needsPresent_ = true;
    drew = true;
  }
  if (needsPresent_) {
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    needsPresent_ = false;
    // A default time_point stands for "not yet", so both clocks are read just once, after the
    // first present.
    if (cost_.firstPresented == std::chrono::steady_clock::time_point{}) {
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
