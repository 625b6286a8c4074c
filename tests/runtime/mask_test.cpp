// A mask shows, and lets the pointer reach, only what lies inside it: a page of a scrolling strip.
#include <gtest/gtest.h>

#include "runtime/stage.h"

namespace er {
namespace {

constexpr const char* kLibrary = R"({"symbols": {
  "Root": {"children": [{"name": "strip", "class": "Strip", "x": 10, "y": 10}]},
  "Strip": {"mask": [0, 0, 100, 100], "children": [
    {"name": "inside", "class": "Box", "x": 20, "y": 20},
    {"name": "across", "class": "Box", "x": 80, "y": 0},
    {"name": "outside", "class": "Box", "x": 150, "y": 0}]},
  "Box": {"pictures": [{"rect": [0, 0, 40, 40], "fill": "#ff0000"}]}
}})";

TEST(Mask, HidesWhatLiesOutsideFromThePointerAndFromTheVisibleArea) {
  SymbolLibrary lib;
  ASSERT_FALSE(lib.load(kLibrary));
  Stage stage(lib);
  ASSERT_TRUE(stage.start("Root"));
  Clip& strip = stage.root().get("strip");
  struct Case {
    double x, y;
    const char* hit;  // nullptr: nothing
  } cases[] = {{45, 45, "inside"}, {100, 20, "across"}, {120, 20, nullptr}, {175, 20, nullptr}};
  for (auto c : cases) {
    Clip* t = stage.hitTest(c.x, c.y);
    if (c.hit) {
      ASSERT_NE(t, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(t->name(), c.hit);
    } else {
      EXPECT_EQ(t, nullptr) << c.x << "," << c.y << " hit " << (t ? t->name() : "");
    }
  }
  Rect across = stage.stageBounds(strip.get("across"));
  EXPECT_DOUBLE_EQ(across.x, 90);
  EXPECT_DOUBLE_EQ(across.w, 20);  // the part beyond the mask does not count
  EXPECT_TRUE(stage.stageBounds(strip.get("outside")).empty());
  // Scrolling the content under the mask brings the hidden box into reach.
  strip.get("outside").x = 50;
  ASSERT_NE(stage.hitTest(75, 20), nullptr);
  EXPECT_EQ(stage.hitTest(75, 20)->name(), "outside");
}

}  // namespace
}  // namespace er
