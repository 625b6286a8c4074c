// The item icons as the strip draws them: a picture, no writing, large enough to read on a phone and
// inside its tile; no two items told apart by colour alone; and every item named once, for the strip's label.
#include <cairo.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/backends/cairo/cairo_canvas.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

constexpr int kTile = 52, kItems = 63;
// At the phone's scale (0.81) a picture this large still spans 27 CSS px.
constexpr int kLeastPictureSide = 34;
// The surface has room around the tile, so that what spills over the tile's edges shows.
constexpr int kRoom = 30, kSide = kTile + 2 * kRoom;

struct Box {
  int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1;
  int w() const { return x1 - x0 + 1; }
  int h() const { return y1 - y0 + 1; }
};

void drawShape(Canvas& canvas, const Shape& s) {
  switch (s.kind) {
    case ShapeKind::Rect:
      return canvas.rect(s.box, s.style());
    case ShapeKind::RoundRect:
      return canvas.roundRect(s.box, s.radius, s.style());
    case ShapeKind::Ellipse:
      return canvas.ellipse(s.box, s.style());
    case ShapeKind::Path:
      return canvas.path(*s.path, s.style());
    case ShapeKind::Text:
      return canvas.text(s.text(), s.box, {.size = s.fontSize(), .bold = s.bold(), .align = s.align()},
                         Color{1, 1, 1, 1});
  }
}

// What the shapes paint (alpha above a trace), the tile's centre in the middle of the surface.
Box paintedBox(const std::vector<const Shape*>& shapes) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas canvas(cr);
    canvas.translate(kSide / 2.0, kSide / 2.0);
    for (const Shape* s : shapes) drawShape(canvas, *s);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  Box box;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if ((reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x] >> 24) >
          40) {
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
      }
  cairo_surface_destroy(surface);
  return box;
}

// Sets whose members share one outline on purpose and differ in colour, as the places that take them do.
const std::vector<std::set<int>> kOneOutlineInColours = {
    {7, 8, 30, 31},  // the landscape's four gems, which go in in any order
    {6, 53},         // the two tiles of the tile cabinet's picture
    {22, 29},        // the black and the white stones of the two boards
};

int outlineFamily(int id) {
  for (const std::set<int>& family : kOneOutlineInColours)
    if (family.count(id)) return *family.begin();
  return id;
}

// The tile's own backgrounds show on one frame each (plain, selected); the item's picture on every frame.
bool partOfThePicture(const Shape& s) { return s.onFrame(1) && s.onFrame(2); }

TEST(StripIcons, EachIsAPictureWithoutWritingThatFillsItsTileAndHasAnOutlineOfItsOwn) {
  const SymbolLibrary& library = gameLibrary();
  std::map<std::string, int> drawnBy;  // a picture's outlines, written out -> the item drawn so
  for (int id = 1; id <= kItems; ++id) {
    const std::string cls = "Icon" + std::to_string(id);
    const Symbol* icon = library.find(cls);
    ASSERT_NE(icon, nullptr) << cls;
    std::vector<const Shape*> picture;
    std::string written;
    for (const Shape& s : icon->shapes) {
      EXPECT_NE(s.kind, ShapeKind::Text) << cls << " writes \"" << s.text() << "\"";
      if (!partOfThePicture(s)) continue;
      picture.push_back(&s);
      written += std::to_string(int(s.kind)) + ":" + std::to_string(int(s.box.x * 10)) + "," +
                 std::to_string(int(s.box.y * 10)) + "," + std::to_string(int(s.box.w * 10)) + ";";
    }
    Box box = paintedBox(picture);
    EXPECT_GE(std::max(box.w(), box.h()), kLeastPictureSide) << cls << " is drawn too small to read";
    EXPECT_TRUE(box.x0 >= kRoom && box.y0 >= kRoom && box.x1 < kRoom + kTile && box.y1 < kRoom + kTile)
        << cls << " reaches beyond its " << kTile << " px tile";
    auto [it, fresh] = drawnBy.emplace(written, id);
    EXPECT_TRUE(fresh || outlineFamily(it->second) == outlineFamily(id))
        << cls << " has the outline of item " << it->second << ": only its colour tells them apart";
  }
}

TEST(StripIcons, EveryItemHasANameOfItsOwn) {
  auto doc = nlohmann::json::parse(embeddedAssets().at("messages.json"));
  ASSERT_TRUE(doc.contains("items"));
  std::set<std::string> seen;
  for (int id = 1; id <= kItems; ++id) {
    std::string name = doc["items"].value(std::to_string(id), std::string());
    EXPECT_FALSE(name.empty()) << "item " << id << " has no name";
    EXPECT_TRUE(seen.insert(name).second || name.empty()) << "item " << id << " shares the name " << name;
  }
}

}  // namespace
}  // namespace er
