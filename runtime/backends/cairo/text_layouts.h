#pragma once
// Text laid out once: glyphs per text, weight, size, width and alignment, in stage units, kept with its
// extents and drawn again from there under whatever transform the drawing has.
#include <cairo.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/backends/cairo/glyph_layout.h"
#include "runtime/canvas.h"

namespace er {

struct LaidOutText {
  GlyphLayout glyphs;
  cairo_scaled_font_t* font = nullptr;      // owned by the TextLayouts
  int x = 0, y = 0, width = 0, height = 0;  // the logical extents, text units
};

class TextLayouts {
 public:
  TextLayouts();
  ~TextLayouts();
  TextLayouts(const TextLayouts&) = delete;
  TextLayouts& operator=(const TextLayouts&) = delete;

  // The layout of `s`; `width` in text units, -1 unwrapped. Valid until the next call.
  const LaidOutText& get(const std::string& s, const TextStyle& style, int width);

 private:
  // Bounds what a long run of changing texts (a clock, a score) can hold on to.
  static constexpr size_t kMaxLayouts = 4096;
  TextFont& font(bool bold);

  std::unique_ptr<TextFont> regular_, bold_;
  std::unordered_map<std::string, LaidOutText> layouts_;
  std::string key_;
};

}  // namespace er
