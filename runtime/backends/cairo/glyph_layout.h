#pragma once
// A text broken into lines and shaped: glyphs placed in text units (1/1024 px), as a paragraph layout of
// the desktop's text stack places them — lines filled greedily up to the last blank or hyphen that fits,
// a wrapped line's final blank not counted, every line as high as the font's ascent and descent, a
// centred line put on a whole pixel when it and the width both are.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/backends/cairo/text_font.h"

namespace er {

enum class TextAlign { Left, Center, Right };

struct PlacedGlyph {
  uint32_t index = 0;
  int x = 0, y = 0;  // from the line's start and baseline
};

struct GlyphLine {
  int x = 0, baseline = 0;  // from the layout's origin
  int width = 0;
  std::vector<PlacedGlyph> glyphs;
};

struct GlyphLayout {
  std::vector<GlyphLine> lines;
  int x = 0, y = 0, width = 0, height = 0;  // the logical extents
};

// `width` in text units; -1 lays every paragraph out on one line.
GlyphLayout layOutGlyphs(TextFont& font, double size, const std::string& text, int width, TextAlign align);

// Where a line may break before paragraph[i] (a byte offset); the end is always a break.
std::vector<bool> lineBreaks(const std::string& paragraph);

}  // namespace er

namespace er {

// Draws `layout` with its top left at the current point, in the current source. The point is read back
// from Cairo, so the glyphs sit where Cairo's fixed-point current point put the text.
void showGlyphs(cairo_t* cr, const GlyphLayout& layout, cairo_scaled_font_t* font);

}  // namespace er
