#include "runtime/backends/cairo/text_layouts.h"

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

TextLayouts::~TextLayouts() {
  clear();
  for (auto& [scale, context] : contexts_) g_object_unref(context);
}

void TextLayouts::clear() {
  for (auto& [key, text] : layouts_) g_object_unref(text.layout);
  layouts_.clear();
}

PangoContext* TextLayouts::contextFor(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  Scale scale{m.xx, m.yx, m.xy, m.yy};
  auto it = contexts_.find(scale);
  if (it != contexts_.end()) return it->second;
  PangoContext* context = pango_cairo_create_context(cr);
  // Unhinted metrics keep a label's line breaks the same at every window size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_cairo_update_context(cr, context);
  contexts_.emplace(scale, context);
  return context;
}

const LaidOutText& TextLayouts::get(cairo_t* cr, const std::string& s, const TextStyle& style, int width) {
  PangoContext* context = contextFor(cr);
  key_.clear();
  append(key_, context), append(key_, style.size), append(key_, style.bold), append(key_, width);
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
  LaidOutText text{layout, logical.x, logical.y, logical.width, logical.height};
  return layouts_.emplace(key_, text).first->second;
}

}  // namespace er
