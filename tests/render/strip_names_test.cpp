// The names on the strip's item tiles, drawn as the game draws them: each at least 11 stage pixels high,
// inside the slot the strip shows it in, and clear of the item's picture, so a name reads at phone size.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/backends/cairo/cairo_canvas.h"

namespace er {
namespace {

constexpr int kTileW = 68, kTileH = 52, kItems = 63;
// The strip shows each tile inside a slot frame narrower than the tile; a name must stay inside it.
constexpr int kSlotW = 58;
constexpr double kLeastNameSize = 11;
// The surface has room around the tile, so that what spills over the tile's edges shows.
constexpr int kRoom = 40, kW = kTileW + 2 * kRoom, kH = kTileH + 2 * kRoom;

// Which pixels `draw` paints (alpha above a trace), the tile's centre at the origin.
template <class Draw>
std::vector<bool> painted(Draw draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas canvas(cr);
    canvas.translate(kRoom + kTileW / 2.0, kRoom + kTileH / 2.0);
    draw(canvas);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::vector<bool> out(size_t(kW) * kH);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      out[size_t(y) * kW + x] =
          (reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x] >> 24) >
          40;
  cairo_surface_destroy(surface);
  return out;
}

void drawShape(Canvas& canvas, const Shape& s) {
  switch (s.kind) {
    case ShapeKind::Rect:
      return canvas.rect(s.box, s.style);
    case ShapeKind::RoundRect:
      return canvas.roundRect(s.box, s.radius, s.style);
    case ShapeKind::Ellipse:
      return canvas.ellipse(s.box, s.style);
    case ShapeKind::Path:
      return canvas.path(*s.path, s.style);
    case ShapeKind::Text:
      return canvas.text(s.text, s.box, {.size = s.fontSize, .bold = s.bold, .align = s.align},
                         Color{1, 1, 1, 1});
  }
}

// A name's lines are laid out across the whole tile; a text of the picture (a battery's "+") is not.
bool partOfTheName(const Shape& s) { return s.kind == ShapeKind::Text && s.box.w >= kTileW; }
// The tile's own backgrounds show on one frame each (plain, selected); the item's picture on every frame.
bool partOfThePicture(const Shape& s) { return !partOfTheName(s) && s.onFrame(1) && s.onFrame(2); }

TEST(StripNames, EveryNameIsLargeEnoughFitsItsTileAndLeavesThePictureClear) {
  const SymbolLibrary& library = gameLibrary();
  for (int id = 1; id <= kItems; ++id) {
    const std::string cls = "Icon" + std::to_string(id);
    const Symbol* icon = library.find(cls);
    ASSERT_NE(icon, nullptr) << cls;
    std::vector<const Shape*> names, picture;
    for (const Shape& s : icon->shapes) {
      if (partOfTheName(s)) names.push_back(&s);
      if (partOfThePicture(s)) picture.push_back(&s);
    }
    ASSERT_FALSE(names.empty()) << cls << " carries no name";
    std::string name;
    for (const Shape* s : names) {
      EXPECT_GE(s->fontSize, kLeastNameSize) << cls << " \"" << s->text << "\"";
      name += (name.empty() ? "" : " ") + s->text;
    }
    std::vector<bool> text = painted([&](Canvas& c) {
      for (const Shape* s : names) drawShape(c, *s);
    });
    std::vector<bool> art = painted([&](Canvas& c) {
      for (const Shape* s : picture) drawShape(c, *s);
    });
    int spilled = 0, overlapping = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        size_t i = size_t(y) * kW + x;
        if (!text[i]) continue;
        if (x < kRoom + (kTileW - kSlotW) / 2 || x >= kRoom + (kTileW + kSlotW) / 2 || y < kRoom ||
            y >= kRoom + kTileH)
          ++spilled;
        if (art[i]) ++overlapping;
      }
    EXPECT_EQ(spilled, 0) << cls << " \"" << name << "\" reaches beyond its " << kSlotW << " px slot or its "
                          << kTileH << " px tile";
    EXPECT_EQ(overlapping, 0) << cls << " \"" << name << "\" lies over its picture";
  }
}

}  // namespace
}  // namespace er
