#pragma once
// Where drawing can put paint: a shape's geometry grown by its outline (joins and caps included) and a
// text's generous estimate of its lines. Never smaller than the truth, so whatever lies wholly outside an
// area can be left undrawn without changing a pixel inside it.
#include "runtime/clip.h"

namespace er {

// The shape's ink as the clip draws it now (a text field shows the clip's text); empty when it draws
// nothing.
Rect shapeInk(const Clip& clip, const Shape& shape);

// True when the two rectangles share any point (touching edges count: anti-aliasing may reach them).
inline bool overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace er
