// A canvas that keeps its text layouts draws every text exactly as a fresh canvas would, whatever it drew
// before: texts differing only in one part of the key (text, size, weight, width, alignment, scale) must
// never share a layout.
#include "runtime/backends/cairo/text_layouts.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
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

struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  double width() const { return x1 - x0 + 1; }
  double height() const { return y1 - y0 + 1; }
};

// Where a text drawn in white at the stage's scale `scale` leaves ink, in surface pixels.
Ink inkAt(double scale, const std::string& text, const Rect& box, const TextStyle& style) {
  int w = int(std::ceil(400 * scale)), h = int(std::ceil(160 * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas canvas(cr);
    canvas.clear(Color{0, 0, 0, 1});
    canvas.scale(scale, scale);
    canvas.text(text, box, style, Color{1, 1, 1, 1});
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  Ink ink;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (data[y * stride + x * 4 + 1] > 60)
        ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x), ink.y0 = std::min(ink.y0, y),
        ink.y1 = std::max(ink.y1, y);
  cairo_surface_destroy(surface);
  return ink;
}

// A label in a box only just as wide as its text, and a wrapped sentence whose last word only just fits
// its line, drawn at the scales of a window resized and of phones: every one keeps its lines, and its
// ink is the stage's ink scaled, to within a pixel or two of rounding at each edge.
TEST(TextLayoutsTest, ATextKeepsItsLinesAndSpacingAtEveryScale) {
  struct Label {
    std::string text;
    TextStyle style;
    bool wrapped;
  };
  const std::vector<Label> labels = {
      {"Rate us", {.size = 15, .bold = true, .align = "center", .wrap = true}, false},
      {"Main hall", {.size = 18, .align = "center", .wrap = true}, false},
      {"Turn the dial until the marks line up", {.size = 14, .wrap = true}, true},
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(l.text);
    TextLayouts layouts;
    const LaidOutText& unwrapped = layouts.get(l.text, l.style, -1);
    double natural = double(unwrapped.width) / kTextUnits;
    // Just wide enough for the label on one line; for the sentence, just wide enough for all but its
    // last word on the first line.
    std::string head = l.text.substr(0, l.text.rfind(' '));
    double room = l.wrapped ? double(layouts.get(head, l.style, -1).width) / kTextUnits : natural;
    Rect box{10, 10, room + 0.05, 120};
    Ink stage = inkAt(1, l.text, box, l.style);
    ASSERT_GT(stage.x1, stage.x0);
    for (double scale : {0.625, 0.8333, 1.5, 2.0, 2.4375, 3.165}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale);
      Ink ink = inkAt(scale, l.text, box, l.style);
      EXPECT_NEAR(ink.height() / scale, stage.height(), 2.5 / scale + 1) << "a line more or fewer";
      EXPECT_NEAR(ink.width() / scale, stage.width(), 2.5 / scale + 1) << "letters spaced differently";
      EXPECT_NEAR(ink.x0 / scale, stage.x0, 1.5 / scale + 1);
    }
  }
}

}  // namespace
}  // namespace er
