#include "runtime/rect_cover.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace er {
namespace {

double area(const Rect& r) { return r.w * r.h; }

// What joining two costs beyond drawing them apart: negative when they overlap enough.
double growth(const Rect& a, const Rect& b) { return area(boxOf(a, b)) - area(a) - area(b); }

void removeAt(std::vector<Rect>& rects, size_t i) {
  rects[i] = rects.back();
  rects.pop_back();
}

}  // namespace

Rect boxOf(const Rect& a, const Rect& b) {
  double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void RectCover::add(Rect r) {
  if (r.empty()) return;
  // A grown rectangle may reach one it passed over: the search starts again after each join.
  for (size_t i = 0; i < rects_.size();) {
    if (growth(rects_[i], r) <= kSlack) {
      r = boxOf(rects_[i], r);
      removeAt(rects_, i);
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(r);
  if (rects_.size() <= kMost) return;
  size_t bestI = 0, bestJ = 1;
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < rects_.size(); ++i)
    for (size_t j = i + 1; j < rects_.size(); ++j)
      if (double g = growth(rects_[i], rects_[j]); g < best) best = g, bestI = i, bestJ = j;
  Rect joined = boxOf(rects_[bestI], rects_[bestJ]);
  removeAt(rects_, bestJ);  // the later first, so that the earlier index still names its rectangle
  removeAt(rects_, bestI);
  add(joined);
}

}  // namespace er
