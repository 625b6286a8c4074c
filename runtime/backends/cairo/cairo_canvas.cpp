#include "runtime/backends/cairo/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "runtime/backends/cairo/text_layouts.h"

namespace er {

// The stack starts with one base level that is never popped, so levels_.back() is valid at any
// time, even with no save open.
CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cr), layouts_(std::make_unique<TextLayouts>()), levels_(1) {}

// Unwinding draws, because open groups are painted, so the context must still be alive when the
// canvas is destroyed.
CairoCanvas::~CairoCanvas() { unwind(); }

void CairoCanvas::setTarget(cairo_t* cr) {
  // Must run before cr_ changes: the open saves and groups belong to the old context.
  unwind();
  cr_ = cr;
}

// Groups close innermost first, each painted into the one around it. Two calls of
// multiplyAlpha(0.5) at one level thus give 0.5 * 0.5 = 0.25 of the drawing's opacity.
void CairoCanvas::closeGroups(Level& level) {
  for (auto it = level.groupAlphas.rbegin(); it != level.groupAlphas.rend(); ++it) {
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, *it);
  }
  level.groupAlphas.clear();
}

void CairoCanvas::unwind() {
  while (levels_.size() > 1) restore();
  // The base level has no cairo_save of its own, so its groups are closed here and its hidden flag
  // is reset by hand; otherwise the next target would start out hidden.
  closeGroups(levels_.back());
  levels_.back().hidden = false;
}

// Runs even while hidden, so that each restore finds its partner. The new level inherits the
// hidden flag but starts with no groups, as the outer ones are closed by their own level.
void CairoCanvas::save() {
  cairo_save(cr_);
  Level inner;
  inner.hidden = hidden();
  levels_.push_back(std::move(inner));
}

void CairoCanvas::restore() {
  if (levels_.size() <= 1) return;  // an unmatched restore must not pop the caller's own state
  // The groups were pushed after this level's cairo_save, so they have to be popped before
  // cairo_restore; Cairo demands strict nesting of the two.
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
    // Marks only the current level: the matching restore pops it and drawing resumes with the
    // outer level's flag.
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
  // Written as !(a < 1) so that NaN also returns here, without opening a group.
  if (hidden() || !(a < 1)) return;
  if (a <= 0) {
    levels_.back().hidden = true;
    return;
  }
  // Pushing a group also saves the Cairo state, so transforms and clips set later in this level
  // end when the group is popped.
  cairo_push_group(cr_);
  levels_.back().groupAlphas.push_back(a);
}

std::optional<CairoCanvas::PixelBox> CairoCanvas::groupBox(double a, const Rect& ink) const {
  if (hidden() || !(a > 0) || !(a < 1) || ink.empty()) return std::nullopt;
  double xs[4] = {ink.x, ink.x + ink.w, ink.x, ink.x + ink.w};
  double ys[4] = {ink.y, ink.y, ink.y + ink.h, ink.y + ink.h};
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr_, &xs[i], &ys[i]);
    left = std::min(left, xs[i]), right = std::max(right, xs[i]);
    top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
  }
  constexpr double kFar = 1 << 24;
  if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom) &&
        left > -kFar && top > -kFar && right < kFar && bottom < kFar))
    return std::nullopt;
  return PixelBox{std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)};
}

void CairoCanvas::clipToPixels(const PixelBox& box) {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &m);
}

void CairoCanvas::multiplyAlphaWithin(double a, const Rect& ink) {
  // On whole device pixels, so the clip only chooses pixels and rounds no edge: everything drawn lies
  // inside, and outside the group would have stayed clear.
  if (auto box = groupBox(a, ink)) clipToPixels(*box);
  multiplyAlpha(a);
}

namespace {

// A fade's group no larger than this: a veil over the whole window fades band by band.
constexpr double kBandBytes = 256 * 1024;

}  // namespace

int CairoCanvas::alphaBands(double a, const Rect& ink) {
  auto box = groupBox(a, ink);
  if (!box) return 1;
  // The group covers no more than the clip's extents either.
  double clipLeft, clipTop, clipRight, clipBottom;
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_clip_extents(cr_, &clipLeft, &clipTop, &clipRight, &clipBottom);
  cairo_restore(cr_);
  double w = std::min(box->right, clipRight) - std::max(box->left, clipLeft);
  double h = std::min(box->bottom, clipBottom) - std::max(box->top, clipTop);
  if (!(w > 0) || !(h > 1)) return 1;
  return int(std::clamp(std::ceil(w * h * 4 / kBandBytes), 1.0, h));
}

void CairoCanvas::multiplyAlphaWithinBand(double a, const Rect& ink, int band, int bands) {
  auto box = groupBox(a, ink);
  if (box && bands > 1) {
    // Rows of the whole ink's box, in equal bands of whole rows: together they are the box exactly.
    double rows = std::ceil((box->bottom - box->top) / bands);
    box->top += rows * band;
    box->bottom = std::min(box->bottom, box->top + rows);
    if (box->bottom <= box->top) {
      levels_.back().hidden = true;  // a band past the last row: nothing of it shows
      return;
    }
  }
  if (box) clipToPixels(*box);
  multiplyAlpha(a);
}

void CairoCanvas::source(const Color& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void CairoCanvas::source(const Paint& p) {
  if (!p.gradient) {
    source(p.color);
    return;
  }
  const Gradient& g = *p.gradient;
  cairo_pattern_t* pattern = g.kind == Gradient::Kind::Linear
                                 ? cairo_pattern_create_linear(g.x1, g.y1, g.x2, g.y2)
                                 : cairo_pattern_create_radial(g.fx, g.fy, 0, g.cx, g.cy, g.r);
  for (const Gradient::Stop& s : g.stops)
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
  // Cairo's pattern matrix maps user space to the pattern's: the inverse of the gradient's.
  cairo_matrix_t m;
  cairo_matrix_init(&m, g.matrix[0], g.matrix[1], g.matrix[2], g.matrix[3], g.matrix[4], g.matrix[5]);
  // A gradient matrix that can't be inverted is left out, and the pattern then keeps its default
  // identity matrix.
  if (cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS) cairo_pattern_set_matrix(pattern, &m);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr_, pattern);
  // The context holds its own reference to the pattern, so ours can be dropped at once.
  cairo_pattern_destroy(pattern);
}

// Paints the current path and uses it up. The fill goes first, so the inner half of the outline
// lies on top of it.
void CairoCanvas::fillAndStroke(const ShapeStyle& style) {
  bool outline = style.stroke && style.width > 0;
  if (style.fill) {
    source(*style.fill);
    cairo_set_fill_rule(cr_,
                        style.rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    // A plain cairo_fill would discard the path that the outline still needs.
    outline ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  }
  if (outline) {
    source(*style.stroke);
    cairo_set_line_width(cr_, style.width);
    cairo_set_line_join(cr_, style.join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                             : style.join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr_, style.cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                            : style.cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
    cairo_set_miter_limit(cr_, style.miterLimit);
    cairo_stroke(cr_);
  }
  // With neither fill nor outline nothing has consumed the path, and it would otherwise be joined
  // to the next shape.
  cairo_new_path(cr_);
}

void CairoCanvas::clear(const Color& c) {
  if (hidden()) return;
  cairo_save(cr_);
  // SOURCE replaces the pixels, alpha included, so clearing to a transparent colour really erases;
  // the save around it keeps the operator from reaching later drawing.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  source(c);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::rect(const Rect& r, const ShapeStyle& style) {
  if (hidden()) return;
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  fillAndStroke(style);
}

void CairoCanvas::roundRectPath(const Rect& r, double radius) {
  // The radius is limited to half the shorter side: a radius of 20 on a 30 x 10 box becomes 5,
  // which gives round ends.
  double k = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (k <= 0) {
    cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
    return;
  }
  constexpr double kQuarter = M_PI / 2;
  // Keeps cairo_arc from drawing a line from an earlier current point. Between the four arcs that
  // same joining line is wanted, as it forms the straight sides.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, r.x + r.w - k, r.y + k, k, -kQuarter, 0);
  cairo_arc(cr_, r.x + r.w - k, r.y + r.h - k, k, 0, kQuarter);
  cairo_arc(cr_, r.x + k, r.y + r.h - k, k, kQuarter, 2 * kQuarter);
  cairo_arc(cr_, r.x + k, r.y + k, k, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr_);
}

void CairoCanvas::roundRect(const Rect& r, double radius, const ShapeStyle& style) {
  if (hidden()) return;
  roundRectPath(r, radius);
  fillAndStroke(style);
}

void CairoCanvas::ellipse(const Rect& r, const ShapeStyle& style) {
  // An empty box would lead to a scale by 0 below, which makes the matrix singular.
  if (hidden() || r.w <= 0 || r.h <= 0) return;
  // The unit circle is scaled into the box; the outline is stroked after the scale is undone so its
  // width stays even all round.
  cairo_save(cr_);
  cairo_translate(cr_, r.x + r.w / 2, r.y + r.h / 2);
  cairo_scale(cr_, r.w / 2, r.h / 2);
  cairo_new_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
  fillAndStroke(style);
}

// Reads points in step with the verbs: M and L take 2 numbers, C takes 6, Q takes 4 and Z none, so
// the array must hold as many as the verbs ask for.
void CairoCanvas::path(const PathData& path, const ShapeStyle& style) {
  if (hidden()) return;
  const double* p = path.points.data();
  double x = 0, y = 0, startX = 0, startY = 0;  // Cairo has no quadratic curve: it is raised to a cubic
  for (char verb : path.verbs) {
    switch (verb) {
      case 'M':
        cairo_move_to(cr_, p[0], p[1]);
        x = startX = p[0], y = startY = p[1], p += 2;
        break;
      case 'L':
        cairo_line_to(cr_, p[0], p[1]);
        x = p[0], y = p[1], p += 2;
        break;
      case 'C':
        cairo_curve_to(cr_, p[0], p[1], p[2], p[3], p[4], p[5]);
        x = p[4], y = p[5], p += 6;
        break;
      case 'Q':
        // Each cubic control point lies two thirds of the way from an end to the quadratic's
        // control point. From (0, 0) with control (3, 6) and end (6, 0) they are (2, 4) and (4,
        // 4).
        cairo_curve_to(cr_, x + 2 * (p[0] - x) / 3, y + 2 * (p[1] - y) / 3, p[2] + 2 * (p[0] - p[2]) / 3,
                       p[3] + 2 * (p[1] - p[3]) / 3, p[2], p[3]);
        x = p[2], y = p[3], p += 4;
        break;
      case 'Z':
        cairo_close_path(cr_);
        // Closing moves the current point back to the start of the subpath, and a Q that follows
        // must be raised from there.
        x = startX, y = startY;
        break;
    }
  }
  fillAndStroke(style);
}

void CairoCanvas::text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) {
  if (hidden() || s.empty()) return;
  bool wrap = style.wrap && box.w > 0;
  const LaidOutText& laid = layouts_->get(s, style, wrap ? int(box.w * kTextUnits) : -1);
  double height = double(laid.height) / kTextUnits, top = double(laid.y) / kTextUnits;
  // Unwrapped, the layout is as wide as its text and is put at the box's edge or centre here, as a layout
  // as wide as the box would put its line (a centred line on a whole pixel when both widths are whole).
  double left = box.x;
  if (!wrap) {
    int boxWidth = int(box.w * kTextUnits), room = boxWidth - laid.width;
    int offset = style.align == "center" ? room / 2 : style.align == "right" ? room : 0;
    if (style.align == "center" && ((boxWidth | laid.width) & (kTextUnits - 1)) == 0)
      offset = (offset + kTextUnits / 2) & ~(kTextUnits - 1);
    left += double(offset - laid.x) / kTextUnits;
  }
  source(fill);
  cairo_move_to(cr_, left, box.y + (box.h - height) / 2 - top);
  showGlyphs(cr_, laid.glyphs, laid.font);
  cairo_new_path(cr_);
}

void CairoCanvas::glow(const Rect& bounds, const Color& color, double blur, double strength) {
  if (hidden() || bounds.empty() || blur <= 0 || strength <= 0 || color.a <= 0) return;
  // A few nested rounded rectangles instead of a real blur: the overlaps add up to a halo that is densest
  // at the clip's edge and fades out over `blur`, for the price of a handful of fills.
  constexpr int kRings = 6;
  double peak = std::min(1.0, 0.35 * strength) * color.a;
  // Solves 1 - (1 - ringAlpha)^kRings = peak, as all the rings overlap inside the bounds. With
  // strength 1 and an opaque colour, peak is 0.35 and each ring gets about 0.069.
  double ringAlpha = 1 - std::pow(1 - peak, 1.0 / kRings);
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, ringAlpha);
  for (int i = 1; i <= kRings; ++i) {
    double grow = blur * i / kRings;
    roundRectPath({bounds.x - grow, bounds.y - grow, bounds.w + 2 * grow, bounds.h + 2 * grow}, grow);
    cairo_fill(cr_);
  }
}

cairo_surface_t* CairoCanvas::directImage() const {
  cairo_surface_t* target = cairo_get_target(cr_);
  // Inside an alpha group the group target differs from the surface, and the surface's pixels then
  // lack what is drawn in the group.
  if (hidden() || cairo_get_group_target(cr_) != target) return nullptr;
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
  return target;
}

void CairoCanvas::keepLayer(uint64_t key) {
  cairo_surface_t* target = directImage();
  if (!target) return;
  // Cairo may hold back drawing, so it is flushed before the pixels are read directly.
  cairo_surface_flush(target);
  layer_.key = key;
  cairo_get_matrix(cr_, &layer_.matrix);
  layer_.width = cairo_image_surface_get_width(target);
  layer_.height = cairo_image_surface_get_height(target);
  layer_.stride = cairo_image_surface_get_stride(target);
  layer_.format = cairo_image_surface_get_format(target);
  const unsigned char* data = cairo_image_surface_get_data(target);
  layer_.pixels.assign(data, data + size_t(layer_.stride) * size_t(layer_.height));
}

bool CairoCanvas::restoreLayer(uint64_t key, const Rect& area) {
  cairo_surface_t* target = directImage();
  if (!target || layer_.pixels.empty() || layer_.key != key) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  // The kept pixels are already in device space, so they fit only under exactly the same matrix;
  // even a tiny shift is a mismatch, and the caller gets false.
  bool same = std::memcmp(&m, &layer_.matrix, sizeof m) == 0 &&
              cairo_image_surface_get_width(target) == layer_.width &&
              cairo_image_surface_get_height(target) == layer_.height &&
              cairo_image_surface_get_stride(target) == layer_.stride &&
              cairo_image_surface_get_format(target) == layer_.format;
  if (!same) return false;
  // The area's pixels only: a small damaged area costs a small copy.
  double x0 = area.x, y0 = area.y, x1 = area.x + area.w, y1 = area.y + area.h;
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  // All four corners are transformed, so a rotated or mirrored area still gives a correct bounding
  // box.
  for (int i = 0; i < 4; ++i) {
    cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
    left = std::min(left, xs[i]), right = std::max(right, xs[i]);
    top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
  }
  // Nor beyond the clip, which drawing would not pass either: a window that redraws several areas one
  // after another must not paint the layer over one it has finished.
  double clipLeft, clipTop, clipRight, clipBottom;
  cairo_save(cr_);
  // Clip extents are reported in user space; under the identity matrix they come out in device
  // pixels like the box above.
  cairo_identity_matrix(cr_);
  cairo_clip_extents(cr_, &clipLeft, &clipTop, &clipRight, &clipBottom);
  cairo_restore(cr_);
  left = std::max(left, clipLeft), top = std::max(top, clipTop);
  right = std::min(right, clipRight), bottom = std::min(bottom, clipBottom);
  // Rounded outwards to cover partly touched pixels: 10.3 to 20.2 copies columns 10 to 20.
  // Clamping before the cast keeps large coordinates within int.
  int px0 = int(std::clamp(std::floor(left), 0.0, double(layer_.width)));
  int px1 = int(std::clamp(std::ceil(right), 0.0, double(layer_.width)));
  int py0 = int(std::clamp(std::floor(top), 0.0, double(layer_.height)));
  int py1 = int(std::clamp(std::ceil(bottom), 0.0, double(layer_.height)));
  cairo_surface_flush(target);
  if (px1 > px0 && py1 > py0) {
    const int bytesPerPixel = 4;  // both formats that take a layer: ARGB32 and RGB24
    unsigned char* data = cairo_image_surface_get_data(target);
    for (int y = py0; y < py1; ++y) {
      size_t at = size_t(y) * size_t(layer_.stride) + size_t(px0) * bytesPerPixel;
      std::memcpy(data + at, layer_.pixels.data() + at, size_t(px1 - px0) * bytesPerPixel);
    }
  }
  // Tells Cairo that the pixels changed behind its back. An area clipped to nothing still counts
  // as restored.
  cairo_surface_mark_dirty(target);
  ++layersRestored_;
  return true;
}

}  // namespace er
