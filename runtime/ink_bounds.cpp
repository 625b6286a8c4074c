#include "runtime/ink_bounds.h"

#include <algorithm>
#include <cmath>

namespace er {
namespace {

Rect grow(const Rect& r, double dx, double dy) { return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy}; }

// No glyph of the game's fonts is wider than this many ems, nor a line taller; the estimate counts bytes,
// so a character of several bytes only widens it.
constexpr double kWidestGlyphEm = 1.1, kTallestLineEm = 1.5;

Rect textInk(const std::string& text, const Shape& s) {
  if (text.empty()) return {};
  double em = std::max(1.0, s.fontSize());
  size_t breaks = std::count(text.begin(), text.end(), '\n');
  // Wrapped text breaks at blanks: at most one line per word.
  size_t lines = 1 + breaks + (s.field ? size_t(std::count(text.begin(), text.end(), ' ')) : 0);
  double width = double(text.size()) * em * kWidestGlyphEm, height = double(lines) * em * kTallestLineEm;
  // Left, centred or right in the box, overflowing it on the far side, both sides or the near side;
  // centred vertically. An em more all round for glyphs reaching past their advance.
  const Rect& b = s.box;
  double w = std::max(b.w, width), h = std::max(b.h, height);
  const std::string& align = s.align();
  double x = align == "center" ? b.x + (b.w - w) / 2 : align == "right" ? b.x + b.w - w : b.x;
  return {x - em, b.y + (b.h - h) / 2 - em, w + 2 * em, h + 2 * em};
}

}  // namespace

Rect shapeInk(const Clip& clip, const Shape& s) {
  if (s.kind == ShapeKind::Text) return textInk(s.field ? clip.text : s.text(), s);
  const ShapeStyle& st = s.style();
  // One unit more for anti-aliasing and for curves bulging between the points of their flattened outline.
  if (!st.stroke || st.width <= 0) return st.fill ? grow(s.box, 1, 1) : Rect{};
  // A miter reaches up to miterLimit half-widths from the outline; a square cap or a bevel sqrt(2).
  double reach = st.width / 2 * (st.join == LineJoin::Miter ? std::max(st.miterLimit, M_SQRT2) : M_SQRT2);
  return grow(s.box, reach + 1, reach + 1);
}

}  // namespace er
