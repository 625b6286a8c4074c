/*
 * Draws the stage into a full-size image, compares it pixel by pixel with the previous one, and
 * stores the rectangle around the differences as a PNG in memory with its offset and delay. The
 * first capture has nothing to compare with, so it stores the whole stage.
 */
#include "tools/gallery/moving_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/backends/cairo/stage_png.h"

namespace er {

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The stride counts bytes, so it is added before the cast to 32-bit pixels.
const uint32_t* row(cairo_surface_t* s, int y) {
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                           y * cairo_image_surface_get_stride(s));
}

}  // namespace

MovingPicture::MovingPicture(const Stage& stage, double scale)
    : stage_(stage),
      width_(int(std::lround(stage.library().stageWidth() * scale))),
      height_(int(std::lround(stage.library().stageHeight() * scale))) {}

MovingPicture::~MovingPicture() {
  if (last_) cairo_surface_destroy(last_);
}

void MovingPicture::capture(int ms) {
  // Opaque pixels: every frame is the same kind of PNG (RGB), as an animated PNG needs.
  cairo_surface_t* now = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  cairo_t* cr = cairo_create(now);
  {
    CairoCanvas canvas(cr);
    drawStageStretched(stage_, canvas, cr, width_, height_);
  }
  cairo_destroy(cr);
  // Pending drawing must reach the memory before row() reads the pixels directly.
  cairo_surface_flush(now);
  int x0 = 0, y0 = 0, x1 = width_ - 1, y1 = height_ - 1;  // the changed part, inclusive
  if (last_) {
    // Starts inside out, so the first differing pixel sets all four edges; x1 still -1 afterwards
    // means nothing changed.
    x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
      // RGB24 leaves the top byte of a pixel undefined, so only the low 24 bits are compared.
      const uint32_t *a = row(last_, y), *b = row(now, y);
      for (int x = 0; x < width_; ++x)
        if ((a[x] ^ b[x]) & 0xffffff) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
      frames_.back().delayMs += ms;
      cairo_surface_destroy(now);
      return;
    }
  }
  // Both edges are inclusive: changes from x 10 to 14 give a part 5 wide, stored at x 10.
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, x1 - x0 + 1, y1 - y0 + 1);
  cairo_t* pc = cairo_create(part);
  cairo_set_source_surface(pc, now, -x0, -y0);
  cairo_paint(pc);
  cairo_destroy(pc);
  ApngFrame frame{.x = x0, .y = y0, .delayMs = ms};
  cairo_surface_write_to_png_stream(part, append, &frame.png);
  cairo_surface_destroy(part);
  frames_.push_back(std::move(frame));
  if (last_) cairo_surface_destroy(last_);
  // Ownership passes to last_, freed by the next changed capture or the destructor.
  last_ = now;
}

}  // namespace er
