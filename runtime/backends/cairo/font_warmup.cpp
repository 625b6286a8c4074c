#include "runtime/backends/cairo/font_warmup.h"

#include <pango/pangocairo.h>

namespace er {

// The default font map is the drawing thread's own; making it begins fontconfig's set-up in the background.
void startLoadingFonts() { pango_cairo_font_map_get_default(); }

}  // namespace er
