/*
 * Opens the matched font twice, as a HarfBuzz face that measures text and a Cairo face that draws
 * it; both come from the same fontconfig match, so glyph indices from one are valid in the other.
 * The pair for a given size is made by at() on first use and kept until the TextFont is destroyed,
 * which also ends the pointers that shaper and drawn hand out.
 */
#include "runtime/backends/cairo/text_font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

namespace er {

// Built on the first call and shared from then on, so callers must neither change nor destroy it.
cairo_font_options_t* textFontOptions() {
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    return o;
  }();
  return options;
}

// The pattern is matched the way a text renderer asks fontconfig: the family, then "Sans" as its own
// fallback name, the drawing options first, so that the configuration's rules see them.
TextFont::TextFont(bool bold) {
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>("Sans"));
  FcPatternAddInteger(wanted, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(wanted, FC_WIDTH, FC_WIDTH_NORMAL);
  cairo_ft_font_options_substitute(textFontOptions(), wanted);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  FcChar8* file = nullptr;
  int index = 0;
  if (!found || FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch)
    throw std::runtime_error("no font matches \"DejaVu Sans\"");
  // Picks the face inside a file that holds several; index stays 0 when the pattern names none.
  FcPatternGetInteger(found, FC_INDEX, 0, &index);
  hb_blob_t* blob = hb_blob_create_from_file(reinterpret_cast<const char*>(file));
  face_ = hb_face_create(blob, unsigned(index));
  // The face holds its own reference to the blob. `file` points into `found`, so the pattern is
  // released only after its last use.
  hb_blob_destroy(blob);
  cairoFace_ = cairo_ft_font_face_create_for_pattern(found);
  FcPatternDestroy(found);
}

TextFont::~TextFont() {
  for (auto& [size, sized] : sizes_) {
    hb_font_destroy(sized.shaper);
    cairo_scaled_font_destroy(sized.drawn);
  }
  cairo_font_face_destroy(cairoFace_);
  hb_face_destroy(face_);
}

TextFont::Sized& TextFont::at(double size) {
  Sized& sized = sizes_[size];
  // A null shaper marks an entry the map has just created. References to map entries stay valid as
  // other sizes are added.
  if (sized.shaper) return sized;
  sized.shaper = hb_font_create(face_);
  // 12.5 px becomes 12800, so HarfBuzz's advances come out in text units.
  int scale = int(size * kTextUnits);
  hb_font_set_scale(sized.shaper, scale, scale);
  cairo_matrix_t matrix, identity;
  cairo_matrix_init_scale(&matrix, size, size);
  cairo_matrix_init_identity(&identity);
  sized.drawn = cairo_scaled_font_create(cairoFace_, &matrix, &identity, textFontOptions());
  return sized;
}

hb_font_t* TextFont::shaper(double size) { return at(size).shaper; }
cairo_scaled_font_t* TextFont::drawn(double size) { return at(size).drawn; }

void TextFont::extents(double size, int& ascent, int& descent) {
  hb_font_extents_t e;
  hb_font_get_h_extents(shaper(size), &e);
  // HarfBuzz gives the descender as negative below the baseline; callers get a positive height.
  ascent = e.ascender, descent = -e.descender;
}

bool TextFont::covers(hb_codepoint_t c) const {
  hb_font_t* font = hb_font_create(face_);
  hb_codepoint_t glyph;
  bool has = hb_font_get_nominal_glyph(font, c, &glyph);
  hb_font_destroy(font);
  return has;
}

}  // namespace er
