// The cost of drawing the first room with Cairo at the stage's size, the way the window draws it: one
// canvas kept from frame to frame.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "bench/playing.h"
#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/backends/cairo/stage_png.h"

namespace er {
namespace {

// The whole room drawn again and again on one canvas, as the window draws it when told to redraw every
// frame: from the second frame on, the unchanged layer beneath is put back instead of drawn. With
// `fromNothing` the canvas forgets its layer before each frame (its text layouts stay).
void drawFirstRoom(benchmark::State& state, bool fromNothing) {
  Playing game;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kShotWidth, kShotHeight);
  cairo_t* cr = cairo_create(surface);
  CairoCanvas canvas(cr);
  for (auto _ : state) {
    if (fromNothing) canvas.layerMemory()->clear();
    drawStageStretched(game.session.stage(), canvas, cr, kShotWidth, kShotHeight);
  }
  canvas.setTarget(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
void BM_DrawFirstRoom(benchmark::State& state) { drawFirstRoom(state, false); }
void BM_DrawFirstRoomFromNothing(benchmark::State& state) { drawFirstRoom(state, true); }
BENCHMARK(BM_DrawFirstRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFirstRoomFromNothing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace er
