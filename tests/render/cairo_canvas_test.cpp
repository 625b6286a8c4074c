/*
 * Draws through CairoCanvas onto small in-memory Cairo images and judges the result by reading
 * pixels back: shapes, gradients, fades, text, glow, a change of target, kept layers and, last, a
 * whole stage. Several tests are tables whose rows pair a drawing, or its settings, with what must
 * show. Rows that draw get fresh images and a fresh canvas, so nothing left over from one row can
 * help or spoil the next. The background is cleared to a colour that makes missing or misplaced
 * paint stand out. Cairo keeps the first error on its context and ignores later drawing, so some
 * tests check that status too.
 */
#include "runtime/backends/cairo/cairo_canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "runtime/render.h"
#include "tests/render/image_surface.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::ImageSurface;
using testing::InkBox;
using testing::inkIn;
using testing::Rgb;
using testing::TraceStage;

// Two colour scales meet in these tests: a Color given to the canvas has channels from 0 to 1,
// while an Rgb read back from the image has them from 0 to 255.
const Color kWhite{1, 1, 1, 1};
const Rgb kBlack{0, 0, 0}, kWhitePx{255, 255, 255}, kRedPx{255, 0, 0};

// Leaves the stroke as ShapeStyle sets it by default, so that a shape drawn with this style shows
// its fill alone.
ShapeStyle filled(const Paint& p) {
  ShapeStyle style;
  style.fill = p;
  return style;
}
ShapeStyle filled(const Color& c) { return filled(Paint{c, nullptr}); }
// The fill stays unset, which the "outline only" row depends on: its middle pixel must keep the
// background.
ShapeStyle outlined(const Color& c, double width, LineCap cap = LineCap::Butt) {
  ShapeStyle style;
  style.stroke = Paint{c, nullptr}, style.width = width, style.cap = cap;
  return style;
}

// The verbs take their coordinates from `points` in order: M and L use one x, y pair, Q two
// (control, end), C three (two controls, end) and Z none. "MCLZ" therefore needs 1 + 3 + 1 = 5
// pairs, or 10 numbers. Nothing here checks that the two agree, so change them together.
PathData pathOf(std::string verbs, std::vector<double> points) {
  PathData p{std::move(verbs), std::move(points)};
  return p;
}

TEST(CairoCanvasTest, ShapesFillAndOutlineTheirPaths) {
  struct Row {
    const char* name;
    std::function<void(Canvas&)> draw;
    // The probes keep clear of the edges, because an antialiased edge pixel is a blend and the
    // comparison below is exact.
    int inX, inY;    // painted
    int outX, outY;  // left alone
    Rgb painted = kWhitePx;
  };
  const Row rows[] = {
      {"rect",
       [](Canvas& c) {
         c.rect({10, 10, 30, 30}, filled(kWhite));
       },
       25, 25, 45, 25},
      {"round rect leaves its corners",
       [](Canvas& c) {
         // The corner's arc has its centre at (30, 30) and radius 20. Pixel (12, 12) lies about 25
         // from that centre, so it is inside the box but outside the rounded corner.
         c.roundRect({10, 10, 60, 60}, 20, filled(kWhite));
       },
       40, 40, 12, 12},
      {"ellipse leaves its box's corners",
       [](Canvas& c) {
         // Centre (40, 30), radii 30 and 20. Pixel (40, 48) is just inside the lower edge; (66,
         // 47) is inside the box, yet well beyond the curve.
         c.ellipse({10, 10, 60, 40}, filled(kWhite));
       },
       40, 48, 66, 47},
      {"path of lines fills inside its edges",
       [](Canvas& c) {
         // The slanted edge runs along x + y = 80, so (20, 20) is inside and (60, 60) outside,
         // though both are within the triangle's bounding box.
         c.path(pathOf("MLLZ", {10, 10, 70, 10, 10, 70}), filled(kWhite));
       },
       20, 20, 60, 60},
      {"an open path is closed for its fill",
       [](Canvas& c) {
         c.path(pathOf("MLL", {10, 10, 70, 10, 10, 70}), filled(kWhite));
       },
       20, 20, 60, 60},
      {"quadratic curve bulges towards its control",
       [](Canvas& c) {
         // Half way along, the curve is at y = 10/4 + 90/2 + 10/4 = 50, so it covers 45 but not
         // 60. Straight lines to the control at y 90 would cover 60 as well.
         c.path(pathOf("MQZ", {10, 10, 50, 90, 90, 10}), filled(kWhite));
       },
       50, 45, 50, 60},
      {"cubic curve bulges towards its controls",
       [](Canvas& c) {
         // The middle of this curve is at y = 10/8 + 3·90/8 + 3·90/8 + 10/8 = 70, between the two
         // probes at 60 and 80.
         c.path(pathOf("MCZ", {10, 10, 10, 90, 90, 90, 90, 10}), filled(kWhite));
       },
       50, 60, 50, 80},
      {"even-odd leaves the inner square",
       [](Canvas& c) {
         ShapeStyle style = filled(kWhite);
         // Both squares run the same way round, so the winding number in the middle is 2 and a
         // non-zero rule would fill it. Reversing one square would make the row pass under either
         // rule and prove nothing.
         style.rule = FillRule::EvenOdd;
         c.path(pathOf("MLLLZMLLLZ", {10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70}),
                style);
       },
       20, 50, 50, 50},
      {"line strokes its width",
       [](Canvas& c) {
         c.path(pathOf("ML", {10, 50, 90, 50}), outlined(kWhite, 4));
       },
       50, 50, 50, 45},
      {"a butt cap ends at the end",
       [](Canvas& c) {
         c.path(pathOf("ML", {10, 50, 80, 50}), outlined(kWhite, 8));
       },
       78, 50, 83, 50},
      {"a round cap goes on past the end",
       [](Canvas& c) {
         // Half the width, 4, is added past the end at x 80, so the cap reaches 84: pixel 82 is
         // painted and 86 is not.
         c.path(pathOf("ML", {10, 50, 80, 50}), outlined(kWhite, 8, LineCap::Round));
       },
       82, 50, 86, 50},
      {"outline only leaves the inside",
       [](Canvas& c) {
         c.rect({20, 20, 60, 60}, outlined(kWhite, 4));
       },
       20, 50, 50, 50},
      {"outline over the fill in its own colour",
       [](Canvas& c) {
         // The stroke straddles the edge at x 20, covering 18 to 22. Pixel 21 is covered by the
         // fill as well, so red there shows that the outline is painted after the fill.
         ShapeStyle style = outlined(Color{1, 0, 0, 1}, 4);
         style.fill = Paint{kWhite, nullptr};
         c.rect({20, 20, 60, 60}, style);
       },
       21, 50, 50, 10, kRedPx},
  };
  for (const Row& row : rows) {
    ImageSurface image(100, 100);
    CairoCanvas canvas(image.cr());
    canvas.clear(Color{0, 0, 0, 1});
    row.draw(canvas);
    EXPECT_EQ(image.at(row.inX, row.inY), row.painted) << row.name;
    EXPECT_EQ(image.at(row.outX, row.outY), kBlack) << row.name;
  }
}

// Black to white across x 0..100 of the gradient's own space, through a mid grey at 0.5.
std::shared_ptr<Gradient> blackToWhite(Gradient::Kind kind) {
  // A new Gradient on each call, so a row that alters its matrix or focus leaves the others as
  // they were. Both the linear and the radial geometry are set, and `kind` decides which counts.
  auto g = std::make_shared<Gradient>();
  g->kind = kind;
  g->x1 = 0, g->y1 = 0, g->x2 = 100, g->y2 = 0;
  g->cx = 50, g->cy = 50, g->r = 50, g->fx = 50, g->fy = 50;
  g->stops = {{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}};
  return g;
}

TEST(CairoCanvasTest, GradientsPaintAlongTheirOwnSpace) {
  struct Row {
    const char* name;
    std::shared_ptr<Gradient> gradient;
    int x, y, grey;
  };
  auto turned = blackToWhite(Gradient::Kind::Linear);
  // The matrix sends (x, y) to (100 - y, x). Pixel row 75 then lies about three quarters along the
  // gradient: 0.75 · 255 = 191.
  turned->matrix = {0, 1, -1, 0, 100, 0};  // a quarter turn: the gradient runs down, from y 0 to y 100
  auto squeezed = blackToWhite(Gradient::Kind::Radial);
  // The centre moves to x 25 and the horizontal radius becomes 25, so x 37.5, the middle of pixel
  // 37, is half way out and reads 128.
  squeezed->matrix = {0.5, 0, 0, 1, 0, 0};  // the circle squeezed to an ellipse 50 wide
  auto focused = blackToWhite(Gradient::Kind::Radial);
  focused->fx = 25;
  const Row rows[] = {
      {"linear at its start", blackToWhite(Gradient::Kind::Linear), 1, 50, 3},
      {"linear half way", blackToWhite(Gradient::Kind::Linear), 50, 50, 128},
      {"linear pads past its end", blackToWhite(Gradient::Kind::Linear), 99, 10, 252},
      {"linear under a matrix runs its way", turned, 10, 75, 191},
      {"radial at its centre", blackToWhite(Gradient::Kind::Radial), 50, 50, 3},
      {"radial half way out", blackToWhite(Gradient::Kind::Radial), 75, 50, 128},
      {"radial pads outside its circle", blackToWhite(Gradient::Kind::Radial), 2, 2, 252},
      {"radial under a matrix", squeezed, 37, 50, 128},
      {"radial begins at its focus", focused, 25, 50, 3},
  };
  for (const Row& row : rows) {
    ImageSurface image(100, 100);
    CairoCanvas canvas(image.cr());
    // Red is no grey at all, so a pixel the gradient failed to paint cannot pass as one of the
    // expected shades.
    canvas.clear(Color{1, 0, 0, 1});
    canvas.rect({0, 0, 100, 100}, filled(Paint{Color{}, row.gradient}));
    // Pixels are sampled at their middles, half a unit past the whole coordinate, and the
    // tolerance of 6 takes in that offset and rounding: pixel 50 gives about 129 against the 128
    // expected.
    EXPECT_TRUE(image.at(row.x, row.y).near({row.grey, row.grey, row.grey}, 6))
        << row.name << ": " << image.at(row.x, row.y);
  }
}

TEST(CairoCanvasTest, AlphaFadesAGroupAsOneAndEndsAtItsRestore) {
  struct Row {
    const char* name;
    std::function<void(Canvas&)> draw;
    int grey;  // at (45, 30)
  };
  // The rectangles overlap from x 30 to 60, and the probe at x 45 lies in that strip. Fading them
  // one by one at 0.5 would leave 128 and then about 191 there; fading them as a group gives 128.
  auto overlapping = [](Canvas& c) {
    c.rect({0, 0, 60, 60}, filled(kWhite));
    c.rect({30, 0, 60, 60}, filled(kWhite));
  };
  const Row rows[] = {
      {"overlapping pictures fade together",
       [&](Canvas& c) {
         c.save();
         c.multiplyAlpha(0.5);
         overlapping(c);
         c.restore();
       },
       128},
      {"nested alphas multiply",
       [&](Canvas& c) {
         c.save();
         c.multiplyAlpha(0.5);
         c.save();
         c.multiplyAlpha(0.5);
         overlapping(c);
         c.restore();
         c.restore();
       },
       64},
      {"full alpha after the restore",
       [&](Canvas& c) {
         c.save();
         c.multiplyAlpha(0.5);
         c.restore();
         overlapping(c);
       },
       255},
      {"alpha 0 draws nothing until its restore",
       [&](Canvas& c) {
         c.save();
         c.multiplyAlpha(0);
         overlapping(c);
         c.restore();
       },
       0},
      {"a zero scale hides without spoiling later drawing",
       [&](Canvas& c) {
         c.save();
         // A scale of 0 cannot be inverted, and handing Cairo such a matrix puts its context into
         // a lasting error. The second drawing, expected at full white, would then be missing.
         c.scale(0, 1);
         overlapping(c);
         c.restore();
         c.save();
         overlapping(c);
         c.restore();
       },
       255},
      {"an unmatched restore is harmless",
       [&](Canvas& c) {
         // A plain cairo_restore without a save is also a lasting error, so the canvas has to
         // absorb this call for the fade after it to work.
         c.restore();
         c.save();
         c.multiplyAlpha(0.5);
         overlapping(c);
         c.restore();
       },
       128},
  };
  for (const Row& row : rows) {
    ImageSurface image(100, 100);
    {
      // The inner block ends the canvas's life before the status and pixels are read, so its
      // destructor's work is covered by the checks too.
      CairoCanvas canvas(image.cr());
      canvas.clear(Color{0, 0, 0, 1});
      row.draw(canvas);
    }
    EXPECT_EQ(cairo_status(image.cr()), CAIRO_STATUS_SUCCESS) << row.name;
    EXPECT_TRUE(image.at(45, 30).near({row.grey, row.grey, row.grey}, 2))
        << row.name << ": " << image.at(45, 30);
  }
}

// A fade told where its pictures lie keeps a smaller group, and paints exactly the same pixels: at
// fractional offsets and scales, with its ink reaching past the target's edge, and nested in another fade.
TEST(CairoCanvasTest, AFadeWithinItsInkPaintsTheSamePixels) {
  struct Row {
    const char* name;
    double x, y, scale;
    // In the pictures' own coordinates, before the row's offset and scale. It must enclose all
    // their ink, outlines included: here x -1 to 59 and y -11 to 47 hold the curve's controls (y
    // -10 to 45) and the ellipse's outer edge (x 50.75).
    Rect ink;
  };
  const Row rows[] = {
      {"at whole pixels", 10, 10, 1, {-1, -11, 60, 58}},
      {"at fractions of a pixel", 10.3, 17.6, 1.37, {-1, -11, 60, 58}},
      {"reaching past the edge", 70.5, -12.25, 0.8, {-1, -11, 60, 58}},
      {"ink larger than the pictures", 3.3, 4.4, 1.1, {-20, -20, 100, 100}},
  };
  PathData curve = pathOf("MCLZ", {0, 0, 40, -10, 55, 45, 10, 40, 5, 20});
  auto pictures = [&](Canvas& c) {
    c.rect({0.5, 0.5, 30, 25}, filled(Color{1, 0.5, 0.2, 1}));
    c.path(curve, filled(Color{0.2, 0.6, 1, 0.8}));
    c.ellipse({20, 10, 30, 30}, outlined(kWhite, 1.5));
  };
  for (const Row& row : rows) {
    ImageSurface plain(100, 80), bounded(100, 80);
    for (bool within : {false, true}) {
      CairoCanvas canvas((within ? bounded : plain).cr());
      canvas.clear(Color{0.1, 0.2, 0.3, 1});
      canvas.save();
      // The outer fade makes this a group inside a group; the pictures end at 0.8 · 0.45 = 0.36 of
      // their own alpha.
      canvas.multiplyAlpha(0.8);
      canvas.save();
      canvas.translate(row.x, row.y);
      canvas.scale(row.scale, row.scale);
      within ? canvas.multiplyAlphaWithin(0.45, row.ink) : canvas.multiplyAlpha(0.45);
      pictures(canvas);
      canvas.restore();
      canvas.restore();
    }
    // Cairo may hold back drawing, so a surface has to be flushed before its bytes are read
    // directly.
    cairo_surface_flush(plain.surface()), cairo_surface_flush(bounded.surface());
    int stride = cairo_image_surface_get_stride(plain.surface());
    // Compares bytes without tolerance, since a bounded group may save work but must not change a
    // pixel. One stride serves for both because the surfaces have the same size and format.
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(plain.surface()),
                          cairo_image_surface_get_data(bounded.surface()), size_t(stride) * 80),
              0)
        << row.name;
  }
}

TEST(CairoCanvasTest, TextSitsInItsBoxAlignedAndCentredAndWrapsByWord) {
  const Rect box{100, 100, 300, 60};
  struct Row {
    const char* align;
    std::function<void(const InkBox&)> check;
  };
  const Row rows[] = {
      {"left", [&](const InkBox& ink) { EXPECT_NEAR(ink.x0, box.x, 4); }},
      {"center", [&](const InkBox& ink) { EXPECT_NEAR(ink.centreX(), box.x + box.w / 2, 4); }},
      {"right", [&](const InkBox& ink) { EXPECT_NEAR(ink.x1, box.x + box.w, 4); }},
  };
  for (const Row& row : rows) {
    ImageSurface image(500, 300);
    CairoCanvas canvas(image.cr());
    canvas.clear(Color{0, 0, 0, 1});
    canvas.text("Mid Hall", box, TextStyle{.size = 20, .bold = true, .align = row.align}, kWhite);
    // Finds the bounds of whatever differs from the black background over the whole image, so text
    // that strays out of its box is measured as well.
    InkBox ink = inkIn(image.surface(), 0, 0, 500, 300, kBlack);
    ASSERT_FALSE(ink.empty()) << row.align;
    row.check(ink);
    EXPECT_NEAR(ink.centreY(), box.y + box.h / 2, 6) << row.align;
    EXPECT_LT(ink.y1 - ink.y0, 24) << row.align << ": one line";
  }

  ImageSurface image(500, 300);
  CairoCanvas canvas(image.cr());
  canvas.clear(Color{0, 0, 0, 1});
  // With wrapping on, 80 units cannot hold the sentence at size 16, so the ink must be taller than
  // two lines' worth and stay near x 180, the box's right edge.
  canvas.text("one two three four five", {100, 100, 80, 100}, TextStyle{.size = 16, .wrap = true}, kWhite);
  InkBox ink = inkIn(image.surface(), 0, 0, 500, 300, kBlack);
  EXPECT_GT(ink.y1 - ink.y0, 40) << "several lines";
  EXPECT_LE(ink.x1, 182) << "kept within the box's width";

  for (const char* align : {"left", "center", "right"}) {
    ImageSurface label(500, 300);
    CairoCanvas c(label.cr());
    c.clear(Color{0, 0, 0, 1});
    // The same words without `wrap`: the line may overflow its box, and the alignment decides to
    // which side. Centred, it spills evenly around 240; right-aligned, it ends at 280 and spills
    // to the left.
    c.text("one two three four five", {200, 100, 80, 100}, TextStyle{.size = 16, .align = align}, kWhite);
    InkBox line = inkIn(label.surface(), 0, 0, 500, 300, kBlack);
    EXPECT_LT(line.y1 - line.y0, 20) << align << ": a label stays on one line";
    EXPECT_GT(line.x1 - line.x0, 150) << align;
    if (std::string(align) == "center") {
      EXPECT_NEAR(line.centreX(), 240, 4) << "centred on its box";
    } else if (std::string(align) == "right") {
      EXPECT_NEAR(line.x1, 280, 4) << "ends at its box's right edge";
    }
  }
}

TEST(CairoCanvasTest, GlowTintsAroundTheBoundsAndFadesOut) {
  ImageSurface image(200, 100);
  CairoCanvas canvas(image.cr());
  canvas.clear(Color{0, 0, 0, 1});
  // The bounds end at x 90, so the probes lie about 2, 10 and 20 units outside. With a blur of 12
  // the first two must be tinted and the last untouched.
  canvas.glow({50, 30, 40, 40}, Color{0, 1, 0, 1}, 12, 2);
  Rgb nearEdge = image.at(92, 50), farther = image.at(100, 50), beyond = image.at(110, 50);
  EXPECT_GT(nearEdge.g, 60) << nearEdge;
  EXPECT_GT(nearEdge.g, farther.g) << "fades outward";
  EXPECT_GT(farther.g, 0) << farther;
  EXPECT_EQ(beyond, kBlack);
  EXPECT_EQ(nearEdge.r, 0);
}

TEST(CairoCanvasTest, DrawsOnANewTargetAfterSetTarget) {
  // Declared before the canvas, so both surfaces outlive it: locals are destroyed in reverse
  // order, and the canvas goes while its contexts still exist.
  ImageSurface first(50, 50), second(50, 50);
  CairoCanvas canvas(first.cr());
  canvas.save();
  canvas.multiplyAlpha(0.5);  // left open: moving on must close it on the old target
  canvas.setTarget(second.cr());
  canvas.clear(Color{0, 0, 0, 1});
  canvas.text("Go", {0, 0, 50, 50}, TextStyle{.size = 20}, kWhite);
  EXPECT_FALSE(inkIn(second.surface(), 0, 0, 50, 50, kBlack).empty());
  EXPECT_EQ(cairo_status(first.cr()), CAIRO_STATUS_SUCCESS);
}

// A kept layer put back over an area: the area's pixels become the layer's, except where the clip keeps
// drawing out (a window redrawing several areas in turn must not paint over one already finished).
TEST(CairoCanvasTest, AKeptLayerIsPutBackOverItsAreaWithinTheClip) {
  struct Case {
    const char* what;
    Rect clip;  // empty: none
    Rect area;
    int restoredFrom, restoredTo;  // the columns that show the layer again
  } cases[] = {
      {"no clip, the whole surface", {}, {0, 0, 40, 20}, 0, 40},
      {"no clip, an area", {}, {10, 0, 10, 20}, 10, 20},
      {"a clip over the left half", {0, 0, 20, 20}, {0, 0, 40, 20}, 0, 20},
      {"a clip and an area apart", {0, 0, 10, 20}, {20, 0, 10, 20}, 0, 0},
  };
  for (const Case& c : cases) {
    ImageSurface image(40, 20);
    CairoCanvas canvas(image.cr());
    canvas.clear(Color{1, 1, 1, 1});
    // The layer kept under key 7 is all white. The red clear after it must not reach the kept
    // copy, so white columns later can come from nowhere else.
    canvas.keepLayer(7);
    canvas.clear(Color{1, 0, 0, 1});
    canvas.save();
    if (!c.clip.empty()) canvas.clipRect(c.clip);
    // Still true when clip and area do not meet, as in the last case: the result says that the
    // layer was found, not that pixels changed.
    EXPECT_TRUE(canvas.restoreLayer(7, c.area)) << c.what;
    canvas.restore();
    for (int x = 0; x < 40; ++x) {
      bool restored = x >= c.restoredFrom && x < c.restoredTo;
      EXPECT_EQ(image.at(x, 10), restored ? kWhitePx : kRedPx) << c.what << ", column " << x;
    }
  }
}

// Drawing a whole stage: `parent` is scaled 2 and holds `red`; `hidden` and `faded` sit on the backdrop;
// `flat` is squashed to nothing before everything else is drawn.
const char* const kStageLibrary = R"({"fps": 10, "symbols": {
  "Board": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#202020"}], "children": [
    {"name": "flat", "class": "RedBox", "scaleX": 0},
    {"name": "parent", "class": "Holder", "x": 100, "y": 100, "scale": 2},
    {"name": "hidden", "class": "BlueBox", "x": 300, "y": 100, "visible": false},
    {"name": "faded", "class": "WhiteTwins", "x": 500, "y": 100, "alpha": 0.5},
    {"name": "label", "class": "Label", "x": 100, "y": 300, "text": "Hello"}]},
  "Holder": {"children": [{"name": "red", "class": "RedBox", "x": 10, "y": 10}]},
  "RedBox": {"pictures": [{"rect": [0, 0, 20, 20], "fill": "#ff0000"}]},
  "BlueBox": {"pictures": [{"rect": [0, 0, 50, 50], "fill": "#0000ff"}]},
  "WhiteTwins": {"pictures": [{"rect": [0, 0, 40, 40], "fill": "#ffffff"}, {"rect": [20, 0, 40, 40], "fill": "#ffffff"}]},
  "Label": {"pictures": [{"field": [0, 0, 200, 40], "fill": "#ffffff", "size": 24, "align": "center"}]}
}})";

TEST(CairoCanvasTest, DrawsAStageWithTransformsVisibilityAndAlpha) {
  TraceStage s(kStageLibrary);
  s.start("Board");
  ImageSurface image(800, 480);
  CairoCanvas canvas(image.cr());
  drawStage(s.stage, canvas);
  // Checked before the pixels: `flat`, with its scaleX of 0, is the first child drawn, and an
  // error it caused would silence all that follows.
  ASSERT_EQ(cairo_status(image.cr()), CAIRO_STATUS_SUCCESS);

  // Half of white over the backdrop: (255 + 32) / 2 = 143.5, so 144. The twins' overlap, x 520 to
  // 540, would be near 199 if they faded separately.
  const Rgb backdrop{32, 32, 32}, red{255, 0, 0}, half{144, 144, 144};
  struct Probe {
    const char* name;
    int x, y;
    Rgb expected;
  };
  // `red` starts at 100 + 2 · 10 = 120 and is 2 · 20 = 40 wide, so it covers 120 to 160. Were its
  // offset left unscaled it would cover 110 to 150, and both of the first two probes would fail.
  const Probe probes[] = {
      {"red rect at its scaled position", 155, 155, red},
      {"scale applies to the child's offset too", 115, 115, backdrop},
      {"hidden clip leaves the backdrop", 325, 125, backdrop},
      {"alpha 0.5 blends with the backdrop", 510, 110, half},
      {"overlapping pictures of a faded clip blend once", 530, 110, half},
      {"squashed clip draws nothing", 5, 5, backdrop},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(image.at(p.x, p.y).near(p.expected, 2)) << p.name << ": " << image.at(p.x, p.y);

  // The label's field spans x 100 to 300 and y 300 to 340. The second search begins at 345, a
  // little below, so that it finds text that slipped down out of the field.
  InkBox ink = inkIn(image.surface(), 100, 300, 200, 40, backdrop);
  EXPECT_FALSE(ink.empty()) << "text inside its field";
  EXPECT_TRUE(inkIn(image.surface(), 100, 345, 200, 40, backdrop).empty()) << "nothing below the field";
}

}  // namespace
}  // namespace er
