#pragma once
// One weight of the game's font: the face fontconfig matches for it, shaped by HarfBuzz in Pango units
// (1/1024 px) and drawn by Cairo through FreeType, at any pixel size. No fallback font is searched: every
// text the game shows is written in characters this font has.
#include <cairo.h>
#include <hb.h>

#include <map>

namespace er {

constexpr int kTextUnits = 1024;  // text positions and extents are in 1/1024 stage px

class TextFont {
 public:
  explicit TextFont(bool bold);
  ~TextFont();
  TextFont(const TextFont&) = delete;
  TextFont& operator=(const TextFont&) = delete;

  // A HarfBuzz font whose scale is `size` px in text units.
  hb_font_t* shaper(double size);
  // The Cairo font drawing `size` px glyphs unhinted, with grey antialiasing.
  cairo_scaled_font_t* drawn(double size);
  // Ascent and descent at `size` px, text units.
  void extents(double size, int& ascent, int& descent);
  bool covers(hb_codepoint_t c) const;

 private:
  struct Sized {
    hb_font_t* shaper = nullptr;
    cairo_scaled_font_t* drawn = nullptr;
  };
  Sized& at(double size);

  hb_face_t* face_ = nullptr;
  cairo_font_face_t* cairoFace_ = nullptr;
  std::map<double, Sized> sizes_;
};

// The options every text is laid out and drawn with: unhinted outlines and metrics are what scales exactly.
cairo_font_options_t* textFontOptions();

}  // namespace er
