// Hit tests and bounds walk a path's flattened outline as they go, skipping curves the point's line cannot
// meet: every path of the game must answer as the polygons the library once kept answered, at points in
// and around it, on its edges and exactly on its control points' heights.
#include "runtime/path_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/session.h"

namespace er {
namespace {

using Polygon = std::vector<std::pair<double, double>>;

// The reference: the polygons made once and kept, as the library held them.
std::vector<Polygon> keptPolygons(const PathData& path) {
  constexpr int kCurvePieces = 16;
  std::vector<Polygon> flat;
  const std::vector<double>& p = path.points;
  size_t at = 0;
  std::pair<double, double> current{0, 0}, start{0, 0};
  auto next = [&] {
    std::pair<double, double> pt{p[at], p[at + 1]};
    at += 2;
    return pt;
  };
  auto add = [&](std::pair<double, double> pt) { flat.back().push_back(pt), current = pt; };
  for (char verb : path.verbs) {
    if (verb == 'M') {
      start = current = next();
      flat.push_back({current});
    } else if (verb == 'L') {
      add(next());
    } else if (verb == 'C') {
      auto a = current, b = next(), c = next(), d = next();
      for (int i = 1; i <= kCurvePieces; ++i) {
        double t = double(i) / kCurvePieces, u = 1 - t;
        add({u * u * u * a.first + 3 * u * u * t * b.first + 3 * u * t * t * c.first + t * t * t * d.first,
             u * u * u * a.second + 3 * u * u * t * b.second + 3 * u * t * t * c.second +
                 t * t * t * d.second});
      }
    } else if (verb == 'Q') {
      auto a = current, b = next(), c = next();
      for (int i = 1; i <= kCurvePieces; ++i) {
        double t = double(i) / kCurvePieces, u = 1 - t;
        add({u * u * a.first + 2 * u * t * b.first + t * t * c.first,
             u * u * a.second + 2 * u * t * b.second + t * t * c.second});
      }
    } else if (verb == 'Z') {
      current = start;
      flat.push_back({current});
    }
  }
  std::erase_if(flat, [](const Polygon& poly) { return poly.size() < 2; });
  return flat;
}

Rect keptBounds(const std::vector<Polygon>& flat) {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Polygon& poly : flat)
    for (auto [x, y] : poly) {
      if (!any) x0 = x1 = x, y0 = y1 = y, any = true;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

bool keptInside(const std::vector<Polygon>& flat, FillRule rule, double px, double py) {
  int winding = 0;
  for (const Polygon& poly : flat)
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      auto [xi, yi] = poly[i];
      auto [xj, yj] = poly[j];
      if ((yj <= py) == (yi <= py)) continue;
      double cross = (xi - xj) * (py - yj) - (px - xj) * (yi - yj);
      if (yi > yj && cross > 0)
        ++winding;
      else if (yi <= yj && cross < 0)
        --winding;
    }
  return rule == FillRule::EvenOdd ? (winding % 2) != 0 : winding != 0;
}

TEST(PathGeometryTest, EveryGamePathAnswersAsItsKeptPolygonsDid) {
  std::set<const PathData*> seen;
  size_t probes = 0;
  for (auto& [name, symbol] : gameLibrary().all())
    for (const Shape& s : symbol.shapes) {
      if (!s.path || !seen.insert(s.path.get()).second) continue;
      const PathData& path = *s.path;
      std::vector<Polygon> flat = keptPolygons(path);
      Rect bounds = flatBounds(path), kept = keptBounds(flat);
      EXPECT_TRUE(bounds.x == kept.x && bounds.y == kept.y && bounds.w == kept.w && bounds.h == kept.h)
          << name;
      // A grid over the box and a margin, across it at the heights of the curves' control points (where
      // a skipped curve comes closest to counting), and the polygons' own points.
      std::vector<double> ys, xs;
      for (int i = -2; i <= 22; ++i)
        ys.push_back(kept.y + kept.h * i / 20), xs.push_back(kept.x + kept.w * i / 20);
      for (size_t i = 1; i < path.points.size(); i += 2) ys.push_back(path.points[i]);
      std::vector<std::pair<double, double>> points;
      for (double y : ys)
        for (double x : xs) points.emplace_back(x, y);
      for (const Polygon& poly : flat) points.insert(points.end(), poly.begin(), poly.end());
      for (auto [x, y] : points)
        for (FillRule rule : {FillRule::NonZero, FillRule::EvenOdd}) {
          ++probes;
          if (insidePath(path, rule, x, y) != keptInside(flat, rule, x, y)) {
            ADD_FAILURE() << name << " at " << x << ", " << y;
            return;
          }
        }
    }
  EXPECT_GT(seen.size(), 100u);
  EXPECT_GT(probes, 100000u);
}

}  // namespace
}  // namespace er
