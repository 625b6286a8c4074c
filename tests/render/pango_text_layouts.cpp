#include "tests/render/pango_text_layouts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

namespace er {
namespace {

// The first installed family wins; "Sans" is fontconfig's own fallback.
constexpr const char* kFontFamilies = "DejaVu Sans,Sans";

PangoAlignment alignment(const std::string& align) {
  if (align == "center") return PANGO_ALIGN_CENTER;
  if (align == "right") return PANGO_ALIGN_RIGHT;
  return PANGO_ALIGN_LEFT;
}

template <class T>
void append(std::string& key, const T& v) {
  key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

PangoTextLayouts::~PangoTextLayouts() {
  clear();
  if (context_) g_object_unref(context_);
}

void PangoTextLayouts::clear() {
  for (auto& [key, text] : layouts_) g_object_unref(text.layout);
  layouts_.clear();
}

// One context in stage units for every target and transform: a text is laid out once and only scaled
// when drawn, so its line breaks and letter spacing are the same in every window. Unhinted outlines and
// metrics and unrounded glyph positions are what scales exactly; they are also what an image surface
// asks for at the stage's own size.
PangoContext* PangoTextLayouts::context() {
  if (context_) return context_;
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context_, FALSE);
  return context_;
}

const PangoText& PangoTextLayouts::get(const std::string& s, const TextStyle& style, int width) {
  PangoContext* context = this->context();
  key_.clear();
  append(key_, style.size), append(key_, style.bold), append(key_, width);
  PangoAlignment align = alignment(style.align);
  append(key_, align);
  key_ += s;
  auto it = layouts_.find(key_);
  if (it != layouts_.end()) return it->second;
  if (layouts_.size() >= kMaxLayouts) clear();

  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kFontFamilies);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Sizes are stage pixels, not points.
  pango_font_description_set_absolute_size(font, std::max(1.0, style.size) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_width(layout, width);
  pango_layout_set_alignment(layout, align);
  pango_layout_set_text(layout, s.data(), int(s.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  PangoText text{layout, logical.x, logical.y, logical.width, logical.height};
  return layouts_.emplace(key_, text).first->second;
}

}  // namespace er
