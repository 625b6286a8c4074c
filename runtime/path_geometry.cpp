#include "runtime/path_geometry.h"

#include <algorithm>

namespace er {
namespace {

// Pieces per curve: fine enough for a tap on pictures a few hundred pixels across.
constexpr int kCurvePieces = 16;

using Point = std::pair<double, double>;

}  // namespace

void flatten(PathData& path) {
  path.flat.clear();
  const std::vector<double>& p = path.points;
  size_t at = 0;
  Point current{0, 0}, start{0, 0};
  auto next = [&] {
    Point pt{p[at], p[at + 1]};
    at += 2;
    return pt;
  };
  auto add = [&](Point pt) {
    path.flat.back().push_back(pt);
    current = pt;
  };
  for (char verb : path.verbs) {
    switch (verb) {
      case 'M':
        start = current = next();
        path.flat.push_back({current});
        break;
      case 'L':
        add(next());
        break;
      case 'C': {
        Point a = current, b = next(), c = next(), d = next();
        for (int i = 1; i <= kCurvePieces; ++i) {
          double t = double(i) / kCurvePieces, u = 1 - t;
          add({u * u * u * a.first + 3 * u * u * t * b.first + 3 * u * t * t * c.first + t * t * t * d.first,
               u * u * u * a.second + 3 * u * u * t * b.second + 3 * u * t * t * c.second +
                   t * t * t * d.second});
        }
        break;
      }
      case 'Q': {
        Point a = current, b = next(), c = next();
        for (int i = 1; i <= kCurvePieces; ++i) {
          double t = double(i) / kCurvePieces, u = 1 - t;
          add({u * u * a.first + 2 * u * t * b.first + t * t * c.first,
               u * u * a.second + 2 * u * t * b.second + t * t * c.second});
        }
        break;
      }
      case 'Z':
        // Drawing goes on from the subpath's start; a later piece without a move starts a new polygon there.
        current = start;
        path.flat.push_back({current});
        break;
    }
  }
  std::erase_if(path.flat, [](const auto& poly) { return poly.size() < 2; });
  // Held as long as the library: without the spare room the polygons grew with.
  for (auto& poly : path.flat) poly.shrink_to_fit();
  path.flat.shrink_to_fit();
}

Rect flatBounds(const PathData& path) {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& poly : path.flat)
    for (auto [x, y] : poly) {
      if (!any) x0 = x1 = x, y0 = y1 = y, any = true;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

bool insidePath(const PathData& path, FillRule rule, double px, double py) {
  int winding = 0;
  for (const auto& poly : path.flat) {
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      auto [xi, yi] = poly[i];
      auto [xj, yj] = poly[j];
      if ((yj <= py) == (yi <= py)) continue;
      double cross = (xi - xj) * (py - yj) - (px - xj) * (yi - yj);
      if (yi > yj && cross > 0)
        ++winding;  // an upward edge with the point on its left
      else if (yi <= yj && cross < 0)
        --winding;  // a downward edge with the point on its right
    }
  }
  return rule == FillRule::EvenOdd ? (winding % 2) != 0 : winding != 0;
}

}  // namespace er
