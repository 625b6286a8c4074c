#pragma once
// Rectangle arithmetic shared by hit testing, visible areas and drawing.
#include <algorithm>
#include <cmath>

#include "runtime/clip.h"

namespace er {

// Grows acc to hold r; `any` tells whether acc holds anything yet. A rect of negative size adds nothing.
inline void unite(Rect& acc, bool& any, const Rect& r) {
  if (r.w < 0 || r.h < 0) return;
  if (!any) {
    acc = r, any = true;
    return;
  }
  double x0 = std::min(acc.x, r.x), y0 = std::min(acc.y, r.y);
  double x1 = std::max(acc.x + acc.w, r.x + r.w), y1 = std::max(acc.y + acc.h, r.y + r.h);
  acc = {x0, y0, x1 - x0, y1 - y0};
}

inline Rect intersect(const Rect& a, const Rect& b) {
  double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// A rect in c's coordinates -> its parent's; a negative scale (a mirrored clip) flips the rect, which
// keeps a positive size so that it still counts in a union.
inline Rect intoParent(const Clip& c, const Rect& r) {
  double x0 = c.x + r.x * c.scaleX, x1 = c.x + (r.x + r.w) * c.scaleX;
  double y0 = c.y + r.y * c.scaleY, y1 = c.y + (r.y + r.h) * c.scaleY;
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

}  // namespace er
