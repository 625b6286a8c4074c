#pragma once
// Where drawing can put paint: a shape's geometry grown by its outline (joins and caps included) and a
// text's generous estimate of its lines. Never smaller than the truth, so whatever lies wholly outside an
// area can be left undrawn without changing a pixel inside it.
#include <algorithm>
#include <cmath>

#include "runtime/clip.h"

namespace er {

// A clip that cannot put a pixel on screen is skipped with its subtree: hidden, fully transparent, or
// squashed to nothing (a tween from scale 0 starts there).
inline bool drawsAnything(const Clip& c) {
  return c.visible && c.alpha > 0 && c.scaleX != 0 && c.scaleY != 0 && std::isfinite(c.x) &&
         std::isfinite(c.y) && std::isfinite(c.scaleX) && std::isfinite(c.scaleY);
}

// A clip's place on the stage: translation and scale only, as the display tree knows no rotation.
struct Placing {
  double tx = 0, ty = 0, sx = 1, sy = 1;
  Placing then(const Clip& c) const { return {tx + sx * c.x, ty + sy * c.y, sx * c.scaleX, sy * c.scaleY}; }
  Rect map(const Rect& r) const {
    double x0 = tx + sx * r.x, x1 = tx + sx * (r.x + r.w), y0 = ty + sy * r.y, y1 = ty + sy * (r.y + r.h);
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  }
};

// The shape's ink as the clip draws it now (a text field shows the clip's text); empty when it draws
// nothing.
Rect shapeInk(const Clip& clip, const Shape& shape);

// True when the two rectangles share any point (touching edges count: anti-aliasing may reach them).
inline bool overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace er
