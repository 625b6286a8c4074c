// The cost of drawing the first room with Cairo at the stage's size, the way the window draws it: one
// canvas kept from frame to frame.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "bench/playing.h"
#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/backends/cairo/stage_png.h"

namespace er {
namespace {

void BM_DrawFirstRoom(benchmark::State& state) {
  Playing game;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kShotWidth, kShotHeight);
  cairo_t* cr = cairo_create(surface);
  CairoCanvas canvas(cr);
  for (auto _ : state) drawStageStretched(game.session.stage(), canvas, cr, kShotWidth, kShotHeight);
  canvas.setTarget(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_DrawFirstRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace er
