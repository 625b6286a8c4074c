#pragma once
// The Canvas on a Cairo context, with text shaped by HarfBuzz. Used by the window and by offscreen
// screenshots alike, so both show the same picture.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/canvas.h"

namespace er {

class TextLayouts;

class CairoCanvas : public Canvas {
 public:
  // Draws on `cr`, which the caller owns and keeps alive while the canvas draws on it.
  explicit CairoCanvas(cairo_t* cr);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  // Moves to another context (a window whose surface is locked anew each frame keeps one canvas and so
  // its text layouts). Saves still open on the old context are closed first, their groups painted.
  void setTarget(cairo_t* cr);

  void save() override;
  void restore() override;
  void translate(double x, double y) override;
  void clipRect(const Rect& r) override;
  void scale(double sx, double sy) override;
  // Below 1 the following drawing goes to a group painted with that alpha at the matching restore, so
  // overlapping pictures of one clip fade as one; 1 and above cost nothing.
  void multiplyAlpha(double a) override;
  // The group only as large as the whole pixels `ink` touches: a fading picture costs its own size, not
  // the target's.
  void multiplyAlphaWithin(double a, const Rect& ink) override;
  // Bands of whole device rows, each group a fraction of a window-wide fade's.
  int alphaBands(double a, const Rect& ink) override;
  void multiplyAlphaWithinBand(double a, const Rect& ink, int band, int bands) override;

  void clear(const Color& c) override;
  void rect(const Rect& r, const ShapeStyle& style) override;
  void roundRect(const Rect& r, double radius, const ShapeStyle& style) override;
  void ellipse(const Rect& r, const ShapeStyle& style) override;
  void path(const PathData& path, const ShapeStyle& style) override;
  void text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) override;
  void glow(const Rect& bounds, const Color& color, double blur, double strength) override;

  // One layer at a time, on an image target drawn directly (no open alpha group).
  void keepLayer(uint64_t key) override;
  bool restoreLayer(uint64_t key, const Rect& area) override;
  std::vector<uint64_t>* layerMemory() override { return &layerMemory_; }
  int layersRestored() const { return layersRestored_; }

 private:
  // One per open save: the groups opened by multiplyAlpha at this level, and whether nothing can show
  // until the matching restore (alpha or scale 0 — Cairo would refuse a singular matrix for good).
  struct Level {
    std::vector<double> groupAlphas;
    bool hidden = false;
  };
  bool hidden() const { return levels_.back().hidden; }
  // Whole device pixels: the box a group of `ink` at alpha `a` needs, when it needs one.
  struct PixelBox {
    double left, top, right, bottom;
  };
  std::optional<PixelBox> groupBox(double a, const Rect& ink) const;
  void clipToPixels(const PixelBox& box);
  void closeGroups(Level& level);
  void unwind();
  void source(const Color& c);
  void source(const Paint& p);
  void fillAndStroke(const ShapeStyle& style);
  void roundRectPath(const Rect& r, double radius);

  // The image surface drawn on now, when drawing goes straight to it; null otherwise.
  cairo_surface_t* directImage() const;

  cairo_t* cr_;
  struct KeptLayer {
    uint64_t key = 0;
    cairo_matrix_t matrix{};
    int width = 0, height = 0, stride = 0;
    cairo_format_t format = CAIRO_FORMAT_INVALID;
    std::vector<unsigned char> pixels;
  } layer_;
  std::vector<uint64_t> layerMemory_;
  int layersRestored_ = 0;
  std::unique_ptr<TextLayouts> layouts_;  // kept across targets: a window's labels are laid out once
  std::vector<Level> levels_;
};

}  // namespace er
