#pragma once
// The symbol library: the authoring data of every clip class (frames, labels, child placements,
// pictures, hit areas). Pure data, loaded from JSON and validated before anything runs.
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// A gradient in its own space, mapped into the shape's coordinates by `matrix` (a, b, c, d, e, f:
// x' = a x + c y + e, y' = b x + d y + f). Beyond its ends the first and last colours go on.
struct Gradient {
  enum class Kind { Linear, Radial };
  struct Stop {
    double offset = 0;  // 0..1, never below the one before
    Color color;
  };
  Kind kind = Kind::Linear;
  double x1 = 0, y1 = 0, x2 = 1, y2 = 0;         // linear: from (x1, y1) to (x2, y2)
  double cx = 0, cy = 0, r = 1, fx = 0, fy = 0;  // radial: the circle, and the focus where offset 0 lies
  std::vector<Stop> stops;                       // at least two
  std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};
};

// What fills or outlines a shape: a gradient when there is one, else the colour.
struct Paint {
  Color color;
  std::shared_ptr<const Gradient> gradient;
};

enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };
enum class FillRule { NonZero, EvenOdd };

// How a shape is painted: SVG's defaults.
struct ShapeStyle {
  std::optional<Paint> fill, stroke;
  double width = 1;
  LineJoin join = LineJoin::Miter;
  LineCap cap = LineCap::Butt;
  double miterLimit = 4;
  FillRule rule = FillRule::NonZero;
};

// An outline of straight and curved pieces: verbs M (move), L (line), C (cubic), Q (quadratic), Z (close),
// each taking 1, 1, 3, 2 and 0 points from `points` (x, y pairs) in order; it begins with M. Hit tests and
// bounds cut its curves into short lines as they walk it (runtime/path_geometry.h); nothing of that is kept.
struct PathData {
  std::string verbs;
  std::vector<double> points;
};

enum class ShapeKind { Rect, RoundRect, Ellipse, Path, Text };

// What a text picture writes and how: held apart, since few pictures are texts.
struct ShapeText {
  std::string text;  // a fixed label; empty with a field draws the clip's text
  double fontSize = 16;
  bool bold = false;
  std::string align = "left";  // left, center, right
};

// One picture. The library holds thousands, so a picture keeps only its place and kind itself; its style
// and its text are shared, immutable records (pictures painted alike share one style).
struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  bool field = false;                    // draws the clip's own text (a text field)
  int fromFrame = 1, toFrame = INT_MAX;  // frames of the holder that show this picture
  Rect box;                              // rect, round rect, ellipse bounds, text area; a path's bounds
  double radius = 0;                     // round rect corners
  std::shared_ptr<const PathData> path;  // path

  const ShapeStyle& style() const { return style_ ? *style_ : kPlainStyle; }
  void setStyle(std::shared_ptr<const ShapeStyle> style) { style_ = std::move(style); }
  void setStyle(const ShapeStyle& style) { style_ = std::make_shared<const ShapeStyle>(style); }
  const std::string& text() const { return words().text; }
  double fontSize() const { return words().fontSize; }
  bool bold() const { return words().bold; }
  const std::string& align() const { return words().align; }
  void setText(std::shared_ptr<const ShapeText> text) { text_ = std::move(text); }
  void setText(const ShapeText& text) { text_ = std::make_shared<const ShapeText>(text); }

  bool onFrame(int f) const { return f >= fromFrame && f <= toFrame; }
  Rect bounds() const { return box; }
  // Where the shape takes the pointer: inside its outline where it has a fill (a text: its whole area).
  bool contains(double px, double py) const;

 private:
  static const ShapeStyle kPlainStyle;
  static const ShapeText kPlainText;
  const ShapeText& words() const { return text_ ? *text_ : kPlainText; }
  std::shared_ptr<const ShapeStyle> style_;
  std::shared_ptr<const ShapeText> text_;
};

struct Symbol;

struct Keyframe {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, alpha;
};

struct Placement {
  // What a frame entry reads of every placement comes first, in one cache line.
  int fromFrame = 1, toFrame = 1;
  // The class, found once when the library loads (clips are built per frame entry, far too often for a
  // lookup by name); null outside a library. Likewise the name's hash (runtime/name_hash.h).
  const Symbol* symbol = nullptr;
  size_t nameHash = 0;
  uint32_t numberAt = 0;  // the name's trailing number (runtime/name_hash.h)
  int number = 0;
  std::vector<Keyframe> keys;  // interpolated motion across the span
  std::string name, cls;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  std::string text;  // initial text of a text field

  bool spans(int f) const { return f >= fromFrame && f <= toFrame; }
};

struct Symbol {
  std::string name;
  int frames = 1;
  size_t index = SIZE_MAX;  // its place among the library's symbols, set when the library resolves
  std::vector<std::pair<int, std::string>> labels;  // sorted by frame
  std::vector<Placement> placements;                // in depth order, bottom first
  std::vector<Shape> shapes;
  std::optional<Rect> hitArea;
  std::optional<Rect> mask;  // only what lies inside shows and takes the pointer: the clip and its subtree
  std::vector<int> stops;  // frames whose script begins with a stop, for clips that need no code of their own
  // Where any of its pictures, on any frame, could take the pointer: a hit test outside it looks at none of
  // them. Set when the library resolves; none: look at every picture.
  std::optional<Rect> pointerBounds;

  std::optional<int> frameOf(const std::string& label) const;
  std::string labelAt(int frame) const;  // the last label at or before frame, "" when none
  const Placement* placement(const std::string& child) const;
};

class SymbolLibrary {
 public:
  SymbolLibrary() = default;
  // A copy points its placements at its own symbols.
  SymbolLibrary(const SymbolLibrary& other);
  SymbolLibrary& operator=(const SymbolLibrary& other);
  SymbolLibrary(SymbolLibrary&&) = default;  // a map's nodes move with it
  SymbolLibrary& operator=(SymbolLibrary&&) = default;

  // Parses and validates; on failure returns a message naming the symbol and leaves the library empty.
  std::optional<std::string> load(const std::string& json);
  // The same from the packed form assets/gen/pack_symbols.py writes (runtime/symbol_pack.cpp): the very
  // library the JSON it was packed from loads to, read without a JSON parse.
  std::optional<std::string> loadPacked(std::string_view bytes);
  const Symbol* find(const std::string& name) const;
  const std::map<std::string, Symbol>& all() const { return symbols_; }
  int fps() const { return fps_; }
  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }

 private:
  // Checks that every placement's class exists and none holds itself, then takes the symbols.
  std::optional<std::string> adopt(std::map<std::string, Symbol> parsed);
  void resolvePlacements();

  std::map<std::string, Symbol> symbols_;
  int fps_ = 30;
  double width_ = 800, height_ = 480;
};

}  // namespace er
