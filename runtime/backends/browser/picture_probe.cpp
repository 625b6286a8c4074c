// Draws one symbol of a symbol library given in its packed form (assets/gen/pack_symbols.py) onto a canvas of
// the page with the canvas painter, for a test that holds it against the browser's own drawing of the SVG
// file it was read from. Exported to the page as _er_probe_picture, which draws only in the page's test mode.
#include <emscripten.h>

#include <string>

#include "runtime/backends/browser/canvas2d_canvas.h"
#include "runtime/render.h"
#include "runtime/stage.h"

// The painter keeps its context in Module.erCanvas; the game's is put back after the probe has drawn.
// clang-format off
EM_JS(void, er_probe_swap_canvas, (int keep), {
  if (keep) Module.erKeptCanvas = Module.erCanvas;
  else Module.erCanvas = Module.erKeptCanvas;
});
// Only a page opened in the test mode (`?test=1`) draws probes; the shipped page answers none.
EM_JS(int, er_probe_allowed, (), {
  return new URLSearchParams(window.location.search).get('test') === '1' ? 1 : 0;
});
// clang-format on

// Draws `symbol` on a w x h backing store cleared to white, with (x, y) of the symbol at its top left
// corner. Returns "" or what went wrong; the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* er_probe_picture(const char* pack, int packSize,
                                                             const char* symbol, const char* selector, int w,
                                                             int h, double x, double y) {
  static std::string error;
  if (!er_probe_allowed()) return (error = "the page is not in its test mode").c_str();
  er::SymbolLibrary library;
  if (packSize < 0) return (error = "the pack's size is below 0").c_str();
  if (auto failure = library.loadPacked(std::string_view(pack, size_t(packSize))))
    return (error = *failure).c_str();
  er::Stage stage(library);
  stage.errorSink = [](const std::string&) {};
  er::ClipPtr clip = stage.create(symbol, "picture");
  if (!clip) return (error = std::string("no symbol ") + symbol).c_str();
  er_probe_swap_canvas(1);
  {
    er::Canvas2dCanvas canvas(selector);
    canvas.beginFrame(w, h, 1, 0, 0);
    canvas.clear(er::Color{1, 1, 1, 1});
    canvas.translate(-x, -y);
    er::drawClip(*clip, canvas);
  }
  er_probe_swap_canvas(0);
  return (error = "").c_str();
}
