#pragma once
// An in-memory Cairo image to draw on in a test, with pixel probes.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>

namespace er::testing {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
  bool operator==(const Rgb& o) const { return near(o, 0); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The colour of one pixel of an image surface (opaque pixels: premultiplying changes nothing).
inline Rgb pixelAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
  return {int(px >> 16 & 0xff), int(px >> 8 & 0xff), int(px & 0xff)};
}

// The smallest box holding every pixel of the area that differs from `background`; empty when none does.
struct InkBox {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
  bool empty() const { return x1 < x0; }
  double centreX() const { return (x0 + x1) / 2.0; }
  double centreY() const { return (y0 + y1) / 2.0; }
};

inline InkBox inkIn(cairo_surface_t* surface, int x, int y, int w, int h, const Rgb& background) {
  InkBox ink{x + w, y + h, x - 1, y - 1};
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px)
      if (!pixelAt(surface, px, py).near(background, 8)) {
        ink.x0 = std::min(ink.x0, px), ink.x1 = std::max(ink.x1, px);
        ink.y0 = std::min(ink.y0, py), ink.y1 = std::max(ink.y1, py);
      }
  if (ink.x1 < ink.x0) return {};
  return ink;
}

class ImageSurface {
 public:
  ImageSurface(int width, int height)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        cr_(cairo_create(surface_)) {}
  ~ImageSurface() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  Rgb at(int x, int y) const { return pixelAt(surface_, x, y); }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace er::testing
