#include "runtime/focus_ring.h"

#include <algorithm>

namespace er {

namespace {

constexpr double kGap = 3;        // between the focused thing and the ring
constexpr double kInkWidth = 3;   // the bright inner band
constexpr double kEdgeWidth = 2;  // the dark band around it, so the ring reads on light and dark rooms alike

// One edge of a band: a unit square, scaled to its length and width. Filled squares scale without the
// blur a scaled outline would take on.
Symbol squareOf(const char* name, Color color) {
  Symbol s;
  s.name = name;
  Shape square;
  square.kind = ShapeKind::Rect;
  square.box = {0, 0, 1, 1};
  ShapeStyle style;
  style.fill = Paint{color, nullptr};
  square.setStyle(style);
  s.shapes.push_back(square);
  return s;
}

const Symbol& inkSquare() {
  static const Symbol s = squareOf("(focus ring ink)", {1, 0.84, 0.1, 1});
  return s;
}

const Symbol& edgeSquare() {
  static const Symbol s = squareOf("(focus ring edge)", {0.08, 0.06, 0.05, 1});
  return s;
}

const Symbol& holderSymbol() {
  static const Symbol holder = [] {
    Symbol s;
    s.name = "(focus ring)";
    return s;
  }();
  return holder;
}

// The four edges of a frame of `width` around `r`.
void addBand(Stage& stage, Clip& ring, const Symbol& square, const Rect& r, double width) {
  const Rect edges[] = {
      {r.x - width, r.y - width, r.w + 2 * width, width},
      {r.x - width, r.y + r.h, r.w + 2 * width, width},
      {r.x - width, r.y, width, r.h},
      {r.x + r.w, r.y, width, r.h},
  };
  for (const Rect& e : edges) {
    auto edge = std::make_shared<Clip>(stage, square, "edge");
    edge->x = e.x, edge->y = e.y, edge->scaleX = e.w, edge->scaleY = e.h;
    edge->mouseEnabled = edge->mouseChildren = false;
    ring.addChild(edge);
  }
}

}  // namespace

FocusRing::~FocusRing() { hide(); }

bool FocusRing::isRing(const Clip& clip) { return &clip.symbol() == &holderSymbol(); }

bool FocusRing::shown() const { return !ring_.expired(); }

void FocusRing::show(const Rect& area) {
  ClipPtr held = ring_.lock();
  const Clip& overlay = stage_.overlay();
  bool onTop = held && held->parent() == &overlay && overlay.children().back() == held;
  if (onTop && area.x == around_.x && area.y == around_.y && area.w == around_.w && area.h == around_.h)
    return;
  hide();
  around_ = area;
  const double w = stage_.library().stageWidth(), h = stage_.library().stageHeight();
  const double out = kGap + kInkWidth + kEdgeWidth;
  // Kept whole on the stage: a thing at the edge gets its ring just inside.
  double x0 = std::clamp(area.x - kGap, out - kGap, w - out + kGap);
  double y0 = std::clamp(area.y - kGap, out - kGap, h - out + kGap);
  double x1 = std::clamp(area.x + area.w + kGap, x0, w - out + kGap);
  double y1 = std::clamp(area.y + area.h + kGap, y0, h - out + kGap);
  Rect inner{x0, y0, x1 - x0, y1 - y0};
  auto ring = std::make_shared<Clip>(stage_, holderSymbol(), "focus_ring");
  ring->mouseEnabled = ring->mouseChildren = false;
  addBand(stage_, *ring, inkSquare(), inner, kInkWidth);
  Rect outer{inner.x - kInkWidth, inner.y - kInkWidth, inner.w + 2 * kInkWidth, inner.h + 2 * kInkWidth};
  addBand(stage_, *ring, edgeSquare(), outer, kEdgeWidth);
  stage_.overlay().addChild(ring);
  ring_ = ring;
}

void FocusRing::hide() {
  if (ClipPtr ring = ring_.lock())
    if (ring->parent()) ring->removeFromParent();
  ring_.reset();
}

}  // namespace er
