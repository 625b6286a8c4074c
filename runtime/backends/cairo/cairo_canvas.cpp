#include "runtime/backends/cairo/cairo_canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace er {
namespace {

// The first installed family wins; "Sans" is fontconfig's own fallback.
constexpr const char* kFontFamilies = "DejaVu Sans,Sans";

PangoAlignment alignment(const std::string& align) {
  if (align == "center") return PANGO_ALIGN_CENTER;
  if (align == "right") return PANGO_ALIGN_RIGHT;
  return PANGO_ALIGN_LEFT;
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cr), layout_(pango_cairo_create_layout(cr)), levels_(1) {
  // Unhinted metrics keep a label's line breaks the same at every window size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout_), options);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout_);
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
}

CairoCanvas::~CairoCanvas() {
  unwind();
  if (font_) pango_font_description_free(font_);
  g_object_unref(layout_);
}

void CairoCanvas::setTarget(cairo_t* cr) {
  unwind();
  cr_ = cr;
}

void CairoCanvas::closeGroups(Level& level) {
  for (auto it = level.groupAlphas.rbegin(); it != level.groupAlphas.rend(); ++it) {
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, *it);
  }
  level.groupAlphas.clear();
}

void CairoCanvas::unwind() {
  while (levels_.size() > 1) restore();
  closeGroups(levels_.back());
  levels_.back().hidden = false;
}

void CairoCanvas::save() {
  cairo_save(cr_);
  Level inner;
  inner.hidden = hidden();
  levels_.push_back(std::move(inner));
}

void CairoCanvas::restore() {
  if (levels_.size() <= 1) return;  // an unmatched restore must not pop the caller's own state
  closeGroups(levels_.back());
  levels_.pop_back();
  cairo_restore(cr_);
}

void CairoCanvas::clipRect(const Rect& r) {
  if (hidden()) return;
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  cairo_clip(cr_);
}

void CairoCanvas::translate(double x, double y) {
  if (hidden()) return;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    levels_.back().hidden = true;
    return;
  }
  cairo_translate(cr_, x, y);
}

void CairoCanvas::scale(double sx, double sy) {
  if (hidden()) return;
  if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) {
    levels_.back().hidden = true;
    return;
  }
  cairo_scale(cr_, sx, sy);
}

void CairoCanvas::multiplyAlpha(double a) {
  if (hidden() || !(a < 1)) return;
  if (a <= 0) {
    levels_.back().hidden = true;
    return;
  }
  cairo_push_group(cr_);
  levels_.back().groupAlphas.push_back(a);
}

void CairoCanvas::source(const Color& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void CairoCanvas::fillAndStroke(const Color* fill, const Color* stroke, double width) {
  bool outline = stroke && width > 0;
  if (fill) {
    source(*fill);
    outline ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  }
  if (outline) {
    source(*stroke);
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }
  cairo_new_path(cr_);
}

void CairoCanvas::clear(const Color& c) {
  if (hidden()) return;
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  source(c);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::rect(const Rect& r, const Color* fill, const Color* stroke, double width) {
  if (hidden()) return;
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  fillAndStroke(fill, stroke, width);
}

void CairoCanvas::roundRectPath(const Rect& r, double radius) {
  double k = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (k <= 0) {
    cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
    return;
  }
  constexpr double kQuarter = M_PI / 2;
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, r.x + r.w - k, r.y + k, k, -kQuarter, 0);
  cairo_arc(cr_, r.x + r.w - k, r.y + r.h - k, k, 0, kQuarter);
  cairo_arc(cr_, r.x + k, r.y + r.h - k, k, kQuarter, 2 * kQuarter);
  cairo_arc(cr_, r.x + k, r.y + k, k, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr_);
}

void CairoCanvas::roundRect(const Rect& r, double radius, const Color* fill, const Color* stroke,
                            double width) {
  if (hidden()) return;
  roundRectPath(r, radius);
  fillAndStroke(fill, stroke, width);
}

void CairoCanvas::ellipse(const Rect& r, const Color* fill, const Color* stroke, double width) {
  if (hidden() || r.w <= 0 || r.h <= 0) return;
  // The unit circle is scaled into the box; the outline is stroked after the scale is undone so its
  // width stays even all round.
  cairo_save(cr_);
  cairo_translate(cr_, r.x + r.w / 2, r.y + r.h / 2);
  cairo_scale(cr_, r.w / 2, r.h / 2);
  cairo_new_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
  fillAndStroke(fill, stroke, width);
}

void CairoCanvas::polygon(const std::vector<std::pair<double, double>>& pts, const Color* fill,
                          const Color* stroke, double width) {
  if (hidden() || pts.size() < 2) return;
  cairo_move_to(cr_, pts[0].first, pts[0].second);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].first, pts[i].second);
  cairo_close_path(cr_);
  fillAndStroke(fill, stroke, width);
}

void CairoCanvas::polyline(const std::vector<std::pair<double, double>>& pts, const Color& stroke,
                           double width) {
  if (hidden() || pts.size() < 2 || width <= 0) return;
  cairo_move_to(cr_, pts[0].first, pts[0].second);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].first, pts[i].second);
  source(stroke);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void CairoCanvas::useFont(const TextStyle& style) {
  if (font_ && style.size == fontSize_ && style.bold == fontBold_) return;
  if (!font_) {
    font_ = pango_font_description_new();
    pango_font_description_set_family(font_, kFontFamilies);
  }
  pango_font_description_set_weight(font_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Sizes are stage pixels, not points.
  pango_font_description_set_absolute_size(font_, std::max(1.0, style.size) * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font_);
  fontSize_ = style.size, fontBold_ = style.bold;
}

void CairoCanvas::text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) {
  if (hidden() || s.empty()) return;
  useFont(style);
  pango_cairo_update_layout(cr_, layout_);
  pango_layout_set_width(layout_, box.w > 0 ? int(box.w * PANGO_SCALE) : -1);
  pango_layout_set_alignment(layout_, alignment(style.align));
  pango_layout_set_text(layout_, s.data(), int(s.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  double height = double(logical.height) / PANGO_SCALE, top = double(logical.y) / PANGO_SCALE;
  source(fill);
  cairo_move_to(cr_, box.x, box.y + (box.h - height) / 2 - top);
  pango_cairo_show_layout(cr_, layout_);
  cairo_new_path(cr_);
}

void CairoCanvas::glow(const Rect& bounds, const Color& color, double blur, double strength) {
  if (hidden() || bounds.empty() || blur <= 0 || strength <= 0 || color.a <= 0) return;
  // A few nested rounded rectangles instead of a real blur: the overlaps add up to a halo that is densest
  // at the clip's edge and fades out over `blur`, for the price of a handful of fills.
  constexpr int kRings = 6;
  double peak = std::min(1.0, 0.35 * strength) * color.a;
  double ringAlpha = 1 - std::pow(1 - peak, 1.0 / kRings);
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, ringAlpha);
  for (int i = 1; i <= kRings; ++i) {
    double grow = blur * i / kRings;
    roundRectPath({bounds.x - grow, bounds.y - grow, bounds.w + 2 * grow, bounds.h + 2 * grow}, grow);
    cairo_fill(cr_);
  }
}

}  // namespace er
