#pragma once
// The symbol library: the authoring data of every clip class (frames, labels, child placements,
// pictures, hit areas). Pure data, loaded from JSON and validated before anything runs.
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace er {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;  // 0..1
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
};

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Line, Text };

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  Rect box;                                   // rect, round rect, ellipse bounds, text box
  double radius = 0;                          // round rect corners
  std::vector<std::pair<double, double>> points;  // polygon and line
  std::optional<Color> fill, stroke;
  double strokeWidth = 1;
  std::string text;                           // a fixed label; empty with `field` draws the clip's text
  bool field = false;                         // draws the clip's own text (a text field)
  double fontSize = 16;
  bool bold = false;
  std::string align = "left";                 // left, center, right
  int fromFrame = 1, toFrame = INT_MAX;       // frames of the holder that show this picture

  bool onFrame(int f) const { return f >= fromFrame && f <= toFrame; }
  Rect bounds() const;
  bool contains(double px, double py) const;
};

struct Keyframe {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, alpha;
};

struct Placement {
  std::string name, cls;
  int fromFrame = 1, toFrame = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  std::string text;             // initial text of a text field
  std::vector<Keyframe> keys;   // interpolated motion across the span

  bool spans(int f) const { return f >= fromFrame && f <= toFrame; }
};

struct Symbol {
  std::string name;
  int frames = 1;
  std::vector<std::pair<int, std::string>> labels;  // sorted by frame
  std::vector<Placement> placements;                // in depth order, bottom first
  std::vector<Shape> shapes;
  std::optional<Rect> hitArea;
  std::optional<Rect> mask;  // only what lies inside shows and takes the pointer: the clip and its subtree
  std::vector<int> stops;  // frames whose script begins with a stop, for clips that need no code of their own

  std::optional<int> frameOf(const std::string& label) const;
  std::string labelAt(int frame) const;  // the last label at or before frame, "" when none
  const Placement* placement(const std::string& child) const;
};

class SymbolLibrary {
 public:
  // Parses and validates; on failure returns a message naming the symbol and leaves the library empty.
  std::optional<std::string> load(const std::string& json);
  const Symbol* find(const std::string& name) const;
  const std::map<std::string, Symbol>& all() const { return symbols_; }
  int fps() const { return fps_; }
  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }

 private:
  std::map<std::string, Symbol> symbols_;
  int fps_ = 30;
  double width_ = 800, height_ = 480;
};

}  // namespace er
