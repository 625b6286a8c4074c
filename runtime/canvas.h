#pragma once
// The drawing interface every host implements (Cairo with Pango on the desktop, the canvas 2D context in
// the browser). Kept at the level the two share: simple paths, fill and stroke, text, a transform
// stack, group alpha and a glow.
#include <string>
#include <utility>
#include <vector>

#include "runtime/symbol.h"

namespace er {

struct TextStyle {
  double size = 16;
  bool bold = false;
  std::string align = "left";  // left, center, right within the box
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
  // Limits everything drawn until the matching restore to the rectangle (current coordinates).
  virtual void clipRect(const Rect& r) = 0;

  virtual void clear(const Color& c) = 0;
  virtual void rect(const Rect& r, const Color* fill, const Color* stroke, double width) = 0;
  virtual void roundRect(const Rect& r, double radius, const Color* fill, const Color* stroke, double width) = 0;
  virtual void ellipse(const Rect& r, const Color* fill, const Color* stroke, double width) = 0;
  virtual void polygon(const std::vector<std::pair<double, double>>& pts, const Color* fill, const Color* stroke,
                       double width) = 0;
  virtual void polyline(const std::vector<std::pair<double, double>>& pts, const Color& stroke, double width) = 0;
  // Text laid out in its box on one line (wrapped at word boundaries when it does not fit).
  virtual void text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) = 0;
  // A soft halo of the colour around the bounds, drawn beneath the clip it belongs to.
  virtual void glow(const Rect& bounds, const Color& color, double blur, double strength) = 0;
};

}  // namespace er
