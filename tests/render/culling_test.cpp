// Drawing steps over what lies wholly outside the stage (or a mask), and only that: a table of clips
// parked just outside or reaching just inside, then the game's rooms drawn with and without culling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/session.h"
#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/backends/memory/memory_platform.h"
#include "runtime/render.h"
#include "shell/scene_table.h"
#include "tests/render/recording_canvas.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::RecordingCanvas;
using testing::TraceStage;

// Each child is a different class so that its picture shows in the recording by its size.
const char* const kParkedLibrary = R"({"fps": 10, "symbols": {
  "Board": {"children": [{"name": "it", "class": "Thing"}]},
  "Thing": {"pictures": [{"rect": [0, 0, 60, 40], "fill": "#ff0000"}]},
  "Outlined": {"pictures": [{"rect": [0, 0, 60, 40], "stroke": "#ffffff", "width": 8}]},
  "Label": {"pictures": [{"text": "a label far wider than its box", "box": [0, 0, 20, 20],
                          "align": "center"}]},
  "Masked": {"mask": [0, 0, 100, 100], "children": [{"name": "inner", "class": "Thing", "x": 150}]},
  "Holder": {"children": [{"name": "inner", "class": "Thing", "x": 300}]}
}})";

struct ParkedCase {
  const char* name;
  const char* cls;
  double x, y, scale;
  bool glow;
  const char* call;  // the drawing call that must or must not be made
  bool drawn;
};

const ParkedCase kParked[] = {
    {"strip icon parked left", "Thing", -234, 100, 1, false, "rect 0 0 60 40", false},
    {"menu parked above", "Thing", 100, -590, 1, false, "rect 0 0 60 40", false},
    {"parked right and below", "Thing", 802, 482, 1, false, "rect 0 0 60 40", false},
    {"one unit inside on the left", "Thing", -59, 100, 1, false, "rect 0 0 60 40", true},
    {"touching the bottom edge", "Thing", 100, 480, 1, false, "rect 0 0 60 40", true},
    {"scaled back onto the stage", "Thing", -100, 100, 2, false, "rect 0 0 60 40", true},
    {"mirrored onto the stage", "Thing", 30, 100, -1, false, "rect 0 0 60 40", true},
    {"mirrored away from the stage", "Thing", -2, 100, -1, false, "rect 0 0 60 40", false},
    {"outline reaching in", "Outlined", -63, 100, 1, false, "rect 0 0 60 40", true},
    {"outline wholly outside", "Outlined", -100, 100, 1, false, "rect 0 0 60 40", false},
    {"overflowing label reaching in", "Label", -60, 100, 1, false,
     "text a label far wider than its box center", true},
    {"label far away", "Label", -2000, 100, 1, false, "text a label far wider than its box center", false},
    {"glow reaching in", "Thing", -65, 100, 1, true, "glow 0 0 60 40 8", true},
    {"child outside its holder's mask", "Masked", 0, 0, 1, false, "rect 0 0 60 40", false},
    {"child parked by its holder", "Holder", -400, 0, 1, false, "rect 0 0 60 40", false},
    {"child brought in by its holder", "Holder", -330, 0, 1, false, "rect 0 0 60 40", true},
};

TEST(CullingTest, DrawsExactlyWhatCanReachTheStage) {
  for (const ParkedCase& row : kParked) {
    TraceStage s(kParkedLibrary);
    Clip& root = s.start("Board");
    ClipPtr c = s.stage.create(row.cls, "parked");
    ASSERT_TRUE(c) << row.name;
    c->x = row.x, c->y = row.y, c->scaleX = row.scale, c->scaleY = std::abs(row.scale);
    if (row.glow) c->glow = Glow{.color = {1, 1, 0, 1}, .blur = 8, .strength = 2};
    root.get("it").visible = false;
    root.addChild(c);
    RecordingCanvas canvas;
    drawStage(s.stage, canvas);
    bool made = std::find(canvas.calls.begin(), canvas.calls.end(), row.call) != canvas.calls.end();
    EXPECT_EQ(made, row.drawn) << row.name;
  }
}

// The pixels of the stage drawn by the culling walk and by the plain one, which culls nothing.
std::vector<unsigned char> pixels(const Stage& stage, bool culled) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas canvas(cr);
    if (culled) {
      drawStage(stage, canvas);
    } else {
      canvas.clear(Color{0, 0, 0, 1});
      drawClip(stage.root(), canvas);
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> out(data, data + size_t(cairo_image_surface_get_stride(surface)) * 480);
  cairo_surface_destroy(surface);
  return out;
}

TEST(CullingTest, EveryRoomIsPixelIdenticalWithAndWithoutCulling) {
  MemoryPlatform platform;
  Session session(platform.platform(), gameLibrary());
  Stage& stage = session.stage();
  while (stage.root().currentLabel() != "playpage") session.advance(100);
  for (const SceneRow& scene : kScenes) {
    stage.root().gotoAndStop(std::string(scene.label));
    session.advance(2000);  // what enters with the room has moved into place
    EXPECT_TRUE(pixels(stage, true) == pixels(stage, false)) << scene.label;
  }
}

}  // namespace
}  // namespace er
