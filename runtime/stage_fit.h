#pragma once
// The stage on a surface of another size: one scale for x and y, the largest at which the whole stage
// fits, the stage centred and the rest of the surface a frame around it. Circles stay round and a text
// keeps the lines it was laid out in, whatever the window or the phone. Pointer positions go back
// through the same transform; a point in the frame lies on no part of the stage.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/symbol.h"

namespace er {

// What the frame around the stage is painted with: dark, so that the stage reads as the picture.
constexpr Color kStageFrameColor{0.055, 0.059, 0.075, 1};

struct StageFit {
  double scale = 1;     // surface pixels per stage unit
  double x = 0, y = 0;  // where the stage's origin lies on the surface
  double stageWidth = 0, stageHeight = 0;
  double surfaceWidth = 0, surfaceHeight = 0;

  // The stage's rectangle on the surface.
  Rect shown() const { return {x, y, stageWidth * scale, stageHeight * scale}; }

  std::pair<double, double> toSurface(double sx, double sy) const { return {x + sx * scale, y + sy * scale}; }
  std::pair<double, double> toStage(double px, double py) const {
    return {(px - x) / scale, (py - y) / scale};
  }
  // Whether a surface point lies on the stage rather than on the frame.
  bool onStage(double px, double py) const {
    auto [sx, sy] = toStage(px, py);
    return sx >= 0 && sy >= 0 && sx < stageWidth && sy < stageHeight;
  }
  // A stage rectangle as the whole surface pixels that show it, within the stage's own pixels.
  Rect surfacePixels(const Rect& area) const {
    Rect s = shown();
    double x0 = std::max(std::floor(x + area.x * scale), std::floor(s.x));
    double y0 = std::max(std::floor(y + area.y * scale), std::floor(s.y));
    double x1 = std::min(std::ceil(x + (area.x + area.w) * scale), std::ceil(s.x + s.w));
    double y1 = std::min(std::ceil(y + (area.y + area.h) * scale), std::ceil(s.y + s.h));
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  }
  // The frame: the parts of the surface beside the stage (none when the aspects match), in surface pixels.
  std::vector<Rect> margins() const {
    std::vector<Rect> out;
    Rect s = shown();
    if (s.x > 0) out.push_back({0, 0, s.x, surfaceHeight});
    if (s.x + s.w < surfaceWidth) out.push_back({s.x + s.w, 0, surfaceWidth - s.x - s.w, surfaceHeight});
    if (s.y > 0) out.push_back({0, 0, surfaceWidth, s.y});
    if (s.y + s.h < surfaceHeight) out.push_back({0, s.y + s.h, surfaceWidth, surfaceHeight - s.y - s.h});
    return out;
  }
};

// The fit of a stage on a surface. The stage's left and top edges fall on whole surface pixels, so the
// axis that fills the surface has no frame at all and the other has one of whole pixels before it.
inline StageFit fitStage(double stageWidth, double stageHeight, double surfaceWidth, double surfaceHeight) {
  StageFit f;
  f.stageWidth = stageWidth, f.stageHeight = stageHeight;
  f.surfaceWidth = surfaceWidth, f.surfaceHeight = surfaceHeight;
  if (stageWidth <= 0 || stageHeight <= 0 || surfaceWidth <= 0 || surfaceHeight <= 0) return f;
  f.scale = std::min(surfaceWidth / stageWidth, surfaceHeight / stageHeight);
  // The axis that sets the scale can come out a hair larger than the surface (900 x 500: 500.00000000000006
  // high); its spare room is none, not a pixel before the surface's edge.
  f.x = std::max(0.0, std::floor((surfaceWidth - stageWidth * f.scale) / 2));
  f.y = std::max(0.0, std::floor((surfaceHeight - stageHeight * f.scale) / 2));
  return f;
}

// A stage point that no clip reaches: where a pointer on the frame goes, so that it presses nothing and a
// press that ends there clicks nothing.
constexpr double kOffStage = -1e6;

inline std::pair<double, double> pointerOnStage(const StageFit& f, double px, double py) {
  if (!f.onStage(px, py)) return {kOffStage, kOffStage};
  return f.toStage(px, py);
}

}  // namespace er
