#include "runtime/path_geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace er {
namespace {

// Pieces per curve: fine enough for a tap on pictures a few hundred pixels across.
constexpr int kCurvePieces = 16;

struct Point {
  double x, y;
};

// Walks the outline with its curves cut into short lines, one polygon per subpath (after a close, a new one
// from the subpath's start): to.start(p) begins a polygon at p, to.next(p) adds its next point, to.end()
// closes it. A curve that to.cuts(ys) declines, given its control points' heights, goes to its end in one
// piece (its last piece ends exactly there).
template <class Polygons>
void walkFlat(const PathData& path, Polygons& to) {
  const double* p = path.points.data();
  Point current{0, 0}, start{0, 0};
  bool open = false;
  auto next = [&] {
    Point pt{p[0], p[1]};
    p += 2;
    return pt;
  };
  auto add = [&](Point pt) {
    to.next(pt);
    current = pt;
  };
  auto begin = [&](Point pt) {
    if (open) to.end();
    to.start(pt);
    open = true;
  };
  for (char verb : path.verbs) {
    switch (verb) {
      case 'M':
        start = current = next();
        begin(current);
        break;
      case 'L':
        add(next());
        break;
      case 'C': {
        Point a = current, b = next(), c = next(), d = next();
        if (!to.cuts({a.y, b.y, c.y, d.y})) {
          add(d);
          break;
        }
        for (int i = 1; i <= kCurvePieces; ++i) {
          double t = double(i) / kCurvePieces, u = 1 - t;
          add({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
               u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
        }
        break;
      }
      case 'Q': {
        Point a = current, b = next(), c = next();
        if (!to.cuts({a.y, b.y, c.y})) {
          add(c);
          break;
        }
        for (int i = 1; i <= kCurvePieces; ++i) {
          double t = double(i) / kCurvePieces, u = 1 - t;
          add({u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y});
        }
        break;
      }
      case 'Z':
        // Drawing goes on from the subpath's start; a later piece without a move starts a new polygon there.
        current = start;
        begin(current);
        break;
    }
  }
  if (open) to.end();
}

// The box of every point of the polygons of two points or more (a lone point outlines nothing).
struct Bounds {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Point first{0, 0};
  size_t points = 0;

  void include(Point q) {
    if (!any) x0 = x1 = q.x, y0 = y1 = q.y, any = true;
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  bool cuts(std::initializer_list<double>) const { return true; }
  void start(Point q) { first = q, points = 1; }
  void next(Point q) {
    if (++points == 2) include(first);
    include(q);
  }
  void end() {}
};

// The winding number of the point over the polygons' edges, the closing edge of each included.
struct Winding {
  double px, py;
  int winding = 0;
  Point first{0, 0}, last{0, 0};

  void edge(Point j, Point i) {
    if ((j.y <= py) == (i.y <= py)) return;
    double cross = (i.x - j.x) * (py - j.y) - (px - j.x) * (i.y - j.y);
    if (i.y > j.y && cross > 0)
      ++winding;  // an upward edge with the point on its left
    else if (i.y <= j.y && cross < 0)
      --winding;  // a downward edge with the point on its right
  }
  // A curve lies within its control points' hull: one wholly above or below the point's line crosses it
  // nowhere, and none of its pieces would count. The margin covers the pieces' rounding.
  bool cuts(std::initializer_list<double> ys) const {
    auto [low, high] = std::minmax(ys);
    double margin = 1e-9 * (1 + std::max(std::abs(low), std::abs(high)));
    return !(high < py - margin || low > py + margin);
  }
  void start(Point q) { first = last = q; }
  void next(Point q) {
    edge(last, q);
    last = q;
  }
  void end() { edge(last, first); }
};

}  // namespace

Rect flatBounds(const PathData& path) {
  Bounds b;
  walkFlat(path, b);
  return b.any ? Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0} : Rect{};
}

bool insidePath(const PathData& path, FillRule rule, double px, double py) {
  Winding w{px, py};
  walkFlat(path, w);
  return rule == FillRule::EvenOdd ? (w.winding % 2) != 0 : w.winding != 0;
}

}  // namespace er
