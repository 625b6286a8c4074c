/*
 * Draws the stage through a CairoCanvas, scaled to a given size, and uses that to write a
 * fixed-size PNG from an image surface.
 */
#include "runtime/backends/cairo/stage_png.h"

#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/render.h"

namespace er {

void drawStageStretched(const Stage& stage, CairoCanvas& canvas, cairo_t* cr, double width, double height) {
  const SymbolLibrary& lib = stage.library();
  cairo_save(cr);
  // A 400 x 240 stage drawn at 800 x 480 is scaled by 2; without a positive size it is drawn
  // unscaled.
  if (lib.stageWidth() > 0 && lib.stageHeight() > 0)
    cairo_scale(cr, width / lib.stageWidth(), height / lib.stageHeight());
  drawStage(stage, canvas);
  cairo_restore(cr);
}

bool writeStagePng(const Stage& stage, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + path + ": " + why;
    return false;
  };
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kShotWidth, kShotHeight);
  cairo_t* cr = cairo_create(surface);
  {
    // The scope ends the canvas, which may still paint open groups, before the context is checked
    // and destroyed.
    CairoCanvas canvas(cr);
    drawStageStretched(stage, canvas, cr, kShotWidth, kShotHeight);
  }
  // Cairo errors stick to the context, so one check covers surface creation and drawing.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    status = cairo_surface_write_to_png(surface, path.c_str());
  }
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) return fail(cairo_status_to_string(status));
  return true;
}

}  // namespace er
