// A small clip fading over much of the window is drawn band by band, each band's group a fraction of the
// window: every pixel must come out as one group over the whole fade made it, whatever the fade holds and
// wherever it lies (a gradient, whose colours would shift by a rounding, is left in one group).
#include <gtest/gtest.h>

#include <vector>

#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/render.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::TraceStage;

// A busy ground under the fade, and fades of edges that fall between pixels: a plain veil, overlapping
// pictures of one clip (which a group fades as one), outlines, curves, a gradient, a text and a child.
const char* const kLibrary = R"({"fps": 10, "symbols": {
  "Ground": {"pictures": [
    {"rect": [0, 0, 800, 480], "fill": "#203040"},
    {"ellipse": [100.5, 50.25, 600, 380], "fill": "#c08030", "stroke": "#ffffff", "width": 3},
    {"text": "under the veil", "box": [200, 200, 400, 60], "size": 40, "align": "center", "fill": "#e0e0ff"}]},
  "Veil": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#0b0e16"}]},
  "Busy": {"pictures": [
    {"rect": [-10.3, 3.7, 790.6, 470.2], "fill": "#406080"},
    {"round": [40.2, 30.9, 500.5, 300.3], "r": 25, "fill": "#ff8000", "stroke": "#000000", "width": 4.5},
    {"path": "MCQZ", "pts": [10, 470, 300, 10, 500, 470, 790, 20, 600, 300, 780, 470], "fill": "#ff000080"},
    {"text": "a faded label", "box": [100.5, 380.5, 600, 60], "size": 36, "bold": true, "fill": "#ffffff"}],
    "children": [{"name": "spot", "class": "Spot", "x": 420.4, "y": 133.3}]},
  "Shaded": {"pictures": [{"rect": [0, 0, 800, 480], "fill":
      {"linear": [0, 0, 800, 480], "stops": [[0, "#ff000080"], [1, "#00ffffff"]]}}]},
  "Spot": {"pictures": [{"ellipse": [0, 0, 260.7, 190.1], "fill": "#00ff00c0"}]}
}})";

// Counts the bands it is asked for; with `oneGroup` it asks for none, so everything fades in one group.
class BandCounter : public CairoCanvas {
 public:
  BandCounter(cairo_t* cr, bool oneGroup) : CairoCanvas(cr), oneGroup_(oneGroup) {}
  int alphaBands(double a, const Rect& ink) override {
    return oneGroup_ ? 1 : CairoCanvas::alphaBands(a, ink);
  }
  void multiplyAlphaWithinBand(double a, const Rect& ink, int band, int bands) override {
    ++bandsDrawn;
    CairoCanvas::multiplyAlphaWithinBand(a, ink, band, bands);
  }
  int bandsDrawn = 0;

 private:
  bool oneGroup_;
};

struct Drawn {
  std::vector<unsigned char> pixels;
  int bands = 0;
};

Drawn draw(const Stage& stage, bool oneGroup) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surface);
  Drawn out;
  {
    BandCounter canvas(cr, oneGroup);
    drawStage(stage, canvas);
    out.bands = canvas.bandsDrawn;
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  out.pixels.assign(data, data + size_t(cairo_image_surface_get_stride(surface)) * 480);
  cairo_surface_destroy(surface);
  return out;
}

TEST(FadeBandsTest, BandsPaintWhatOneGroupPaints) {
  struct Row {
    const char* name;
    const char* cls;
    double x, y, scale, alpha;
    bool banded;
  };
  const Row rows[] = {
      {"a veil over the window", "Veil", 0, 0, 1, 0.5, true},
      {"a veil nearly gone", "Veil", 0, 0, 1, 0.02, true},
      {"a veil between pixels", "Veil", 0.37, -0.61, 1, 0.73, true},
      {"a busy fade", "Busy", 0, 0, 1, 0.41, true},
      {"a busy fade scaled off the pixel grid", "Busy", -3.3, 2.9, 1.137, 0.6, true},
      {"a busy fade mirrored", "Busy", 797.5, 1.5, -0.93, 0.35, true},
      {"a gradient, whose colours move with the group's start", "Shaded", 0, 0, 1.137, 0.5, false},
  };
  for (const Row& row : rows) {
    TraceStage s(kLibrary);
    Clip& root = s.start("Ground");
    ClipPtr fade = s.stage.create(row.cls, "fade");
    ASSERT_TRUE(fade) << row.name;
    fade->x = row.x, fade->y = row.y, fade->scaleX = row.scale, fade->scaleY = std::abs(row.scale);
    fade->alpha = row.alpha;
    root.addChild(fade);
    Drawn banded = draw(s.stage, false), whole = draw(s.stage, true);
    EXPECT_EQ(banded.bands > 1, row.banded) << row.name << ": " << banded.bands << " bands";
    EXPECT_TRUE(banded.pixels == whole.pixels) << row.name;
  }
}

}  // namespace
}  // namespace er
