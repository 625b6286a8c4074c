// A canvas that keeps its text layouts draws every text exactly as a fresh canvas would, whatever it drew
// before: texts differing only in one part of the key (text, size, weight, width, alignment, scale) must
// never share a layout.
#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "runtime/backends/cairo/cairo_canvas.h"

namespace er {
namespace {

struct TextCase {
  std::string text;
  Rect box;
  TextStyle style;
  double scale;
};

const std::vector<TextCase> kTexts = {
    {"12:05", {10, 10, 120, 30}, {.size = 16}, 1},
    {"12:06", {10, 10, 120, 30}, {.size = 16}, 1},
    {"12:05", {10, 10, 120, 30}, {.size = 20}, 1},
    {"12:05", {10, 10, 120, 30}, {.size = 16, .bold = true}, 1},
    {"12:05", {10, 10, 120, 30}, {.size = 16, .align = "center"}, 1},
    {"12:05", {10, 10, 120, 30}, {.size = 16}, 2},
    {"a wrapped line of several words", {10, 10, 90, 80}, {.size = 14, .wrap = true}, 1},
    {"a wrapped line of several words", {10, 10, 150, 80}, {.size = 14, .wrap = true}, 1},
    {"a wrapped line of several words", {10, 10, 150, 80}, {.size = 14, .wrap = true}, 1.5},
};

std::vector<unsigned char> drawn(CairoCanvas* kept, const TextCase& t) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 200);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas fresh(cr);
    CairoCanvas& canvas = kept ? *kept : fresh;
    if (kept) kept->setTarget(cr);
    canvas.clear(Color{0, 0, 0, 1});
    canvas.save();
    canvas.scale(t.scale, t.scale);
    canvas.text(t.text, t.box, t.style, Color{1, 1, 1, 1});
    canvas.restore();
    if (kept) kept->setTarget(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> out(data, data + size_t(cairo_image_surface_get_stride(surface)) * 200);
  cairo_surface_destroy(surface);
  return out;
}

TEST(TextLayoutsTest, AKeptCanvasDrawsEachTextAsAFreshOneDoes) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* scratchCr = cairo_create(scratch);
  CairoCanvas kept(scratchCr);
  // Twice round, so that the second round draws every text from layouts the first one left.
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < kTexts.size(); ++i)
      EXPECT_TRUE(drawn(&kept, kTexts[i]) == drawn(nullptr, kTexts[i])) << "text " << i << " round " << round;
  cairo_destroy(scratchCr);
  cairo_surface_destroy(scratch);
}

}  // namespace
}  // namespace er
