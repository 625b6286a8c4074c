#pragma once
// The Canvas on an HTML canvas's 2D context. The context lives on the JavaScript side; each call here is
// one small call across, so the drawing order and the state stack are the context's own.
#include <string>
#include <utility>
#include <vector>

#include "runtime/canvas.h"

namespace er {

class Canvas2dCanvas : public Canvas {
 public:
  // Draws on the 2D context of the canvas element found by the CSS selector (created on first use).
  explicit Canvas2dCanvas(const std::string& selector);

  // Starts a frame on a backing store of w x h device pixels: the transform is reset to stage units at
  // `scale` device pixels each, the stage's origin at (x, y).
  void beginFrame(int w, int h, double scale, double x, double y);

  void save() override;
  void restore() override;
  void translate(double x, double y) override;
  void scale(double sx, double sy) override;
  // The context's globalAlpha: overlapping pictures of one faded clip each fade on their own, which
  // costs no offscreen surface and is what a phone's frame budget can afford.
  void multiplyAlpha(double a) override;
  void clipRect(const Rect& r) override;

  void clear(const Color& c) override;
  void rect(const Rect& r, const ShapeStyle& style) override;
  void roundRect(const Rect& r, double radius, const ShapeStyle& style) override;
  void ellipse(const Rect& r, const ShapeStyle& style) override;
  void path(const PathData& path, const ShapeStyle& style) override;
  void text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) override;
  // One fill of the bounds with the context's shadowBlur, instead of a real filter.
  void glow(const Rect& bounds, const Color& color, double blur, double strength) override;

 private:
  // Nothing can show until the matching restore (alpha or scale 0, a coordinate that is not finite):
  // calls are skipped rather than sent across.
  bool hidden() const { return hidden_.back(); }
  void paint(const ShapeStyle& style);
  // Lays the gradient out in data_ for the JavaScript side, which reads it from the heap on first use.
  void gradientData(const Gradient& g);

  std::vector<bool> hidden_{false};
  std::vector<double> data_;
};

}  // namespace er
