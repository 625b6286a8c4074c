#pragma once
// The drawing interface every host implements (Cairo with Pango on the desktop, the canvas 2D context in
// the browser). Kept at the level the two share: rectangles, ellipses and paths of lines and Bezier
// curves, filled and outlined with colours or linear and radial gradients (ShapeStyle: SVG's meaning),
// text, a transform stack, group alpha and a glow.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/symbol.h"

namespace er {

struct TextStyle {
  double size = 16;
  bool bold = false;
  std::string align = "left";  // left, center, right within the box
  bool wrap = false;           // break lines at blanks to fit the box's width (a text field's text)
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // The transform stack: save/restore also keep the group alpha.
  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void translate(double x, double y) = 0;
  virtual void scale(double sx, double sy) = 0;
  // Multiplies the alpha of everything drawn until the matching restore.
  virtual void multiplyAlpha(double a) = 0;
  // The same, where everything drawn until the matching restore lies within `ink` (current coordinates):
  // a canvas that fades through an offscreen group may keep the group no larger.
  virtual void multiplyAlphaWithin(double a, const Rect& ink) {
    (void)ink;
    multiplyAlpha(a);
  }
  // A fade drawn in bands: how many bands a canvas that fades through an offscreen group would rather
  // take for drawing within `ink` at alpha `a` (a group of the whole ink can be as large as the target).
  // The caller then draws the same things once per band, each between a save and its restore, after
  // multiplyAlphaWithinBand; every pixel comes out as one group would have made it.
  virtual int alphaBands(double a, const Rect& ink) {
    (void)a, (void)ink;
    return 1;
  }
  virtual void multiplyAlphaWithinBand(double a, const Rect& ink, int band, int bands) {
    (void)band, (void)bands;
    multiplyAlphaWithin(a, ink);
  }
  // Limits everything drawn until the matching restore to the rectangle (current coordinates).
  virtual void clipRect(const Rect& r) = 0;

  virtual void clear(const Color& c) = 0;
  // Each shape is filled, then outlined, with the paints of `style` that are set.
  virtual void rect(const Rect& r, const ShapeStyle& style) = 0;
  // The corner radius is clamped to half the shorter side.
  virtual void roundRect(const Rect& r, double radius, const ShapeStyle& style) = 0;
  virtual void ellipse(const Rect& r, const ShapeStyle& style) = 0;
  // Open subpaths are closed for the fill only.
  virtual void path(const PathData& path, const ShapeStyle& style) = 0;
  // Text in its box, centred vertically: one line (lines at its line breaks), or wrapped at blanks where
  // the style says so.
  virtual void text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) = 0;
  // A soft halo of the colour around the bounds, drawn beneath the clip it belongs to.
  virtual void glow(const Rect& bounds, const Color& color, double blur, double strength) = 0;

  // A kept layer: a copy of the whole target as drawn so far, under `key`, put back by restoreLayer
  // instead of drawing it again. A canvas that keeps none ignores keepLayer and restores nothing.
  virtual void keepLayer(uint64_t key) { (void)key; }
  // Puts back the layer kept under `key` over `area` (current coordinates; the whole pixels it touches
  // within the clip's extents, the rest of the target untouched), when the target and the transform are
  // those it was kept with; false, with nothing drawn, otherwise.
  virtual bool restoreLayer(uint64_t key, const Rect& area) {
    (void)key, (void)area;
    return false;
  }
  // Where the drawing walk remembers, from one frame to the next, what it saw (to choose which layer to
  // keep); null on a canvas that keeps no layers.
  virtual std::vector<uint64_t>* layerMemory() { return nullptr; }
};

}  // namespace er
