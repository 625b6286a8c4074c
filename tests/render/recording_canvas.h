/*
 * Drawing calls become lines in `calls`, a name followed by the arguments that tests compare,
 * separated by spaces. Most overrides go through add; text builds its line itself. Shape styles,
 * path points, text boxes and colours other than clear's are left out, so a test on these lines
 * cannot notice a change in them.
 */
#pragma once
// A Canvas that writes one line per call, so a test reads what was drawn, and in which order, as a list.
#include <sstream>
#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace er::testing {

class RecordingCanvas : public Canvas {
 public:
  void save() override { add("save"); }
  void restore() override { add("restore"); }
  void translate(double x, double y) override { add("translate", x, y); }
  void scale(double sx, double sy) override { add("scale", sx, sy); }
  void multiplyAlpha(double a) override { add("alpha", a); }
  void clipRect(const Rect& r) override { add("clip", r.x, r.y, r.w, r.h); }
  void clear(const Color& c) override { add("clear", c.r, c.g, c.b); }
  void rect(const Rect& r, const ShapeStyle&) override { add("rect", r.x, r.y, r.w, r.h); }
  void roundRect(const Rect& r, double, const ShapeStyle&) override { add("round", r.x, r.y, r.w, r.h); }
  void ellipse(const Rect& r, const ShapeStyle&) override { add("ellipse", r.x, r.y, r.w, r.h); }
  void path(const PathData& p, const ShapeStyle&) override { add("path", p.verbs); }
  void text(const std::string& s, const Rect&, const TextStyle& style, const Color&) override {
    calls.push_back("text " + s + " " + style.align);
  }
  // The strength is dropped and the blur comes last: bounds 10, 0, 40, 30 with blur 6 give "glow
  // 10 0 40 30 6".
  void glow(const Rect& b, const Color&, double blur, double) override {
    add("glow", b.x, b.y, b.w, b.h, blur);
  }

  // Grows over the canvas's whole life, so use a new canvas for each drawing to be compared.
  std::vector<std::string> calls;

 private:
  template <class... Args>
  void add(const char* what, Args... args) {
    // Default stream formatting writes 2.0 as "2" and keeps six significant digits, so smaller
    // differences vanish.
    std::ostringstream line;
    line << what;
    ((line << ' ' << args), ...);
    calls.push_back(line.str());
  }
};

}  // namespace er::testing
