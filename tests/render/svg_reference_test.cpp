// SVG files drawn through the whole picture pipeline (read as the build reads the game's pictures, loaded,
// drawn by the Cairo painter) look as librsvg draws the same files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/render.h"
#include "runtime/stage.h"
#include "tests/render/image_surface.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

using testing::ImageSurface;
using testing::pixelAt;
using testing::Rgb;
using testing::TempFolder;

struct Reference {
  const char* file;  // from the source folder
  double meanLimit;  // the mean difference of a channel, 0..255
  double overLimit;  // the share of pixels whose worst channel differs by more than 64
};

// Anti-aliasing differs at edges; a wrong shape, paint or place differs over whole areas. Text is laid out
// by Pango on both sides but placed a little differently, so it gets more room.
const Reference kReferences[] = {
    {"tests/render/svg/curves.svg", 0.8, 0.004},      {"tests/render/svg/gradients.svg", 0.8, 0.004},
    {"tests/render/svg/transforms.svg", 0.8, 0.004},  {"tests/render/svg/label.svg", 2.5, 0.03},
    {"assets/art/rooms/Backdrop_f4.svg", 0.8, 0.004}, {"assets/art/controls/ArrowLeft.svg", 0.8, 0.004},
    {"assets/art/items/Product55.svg", 2.5, 0.03},
};

std::string source(const std::string& relative) { return std::string(ER_SOURCE_DIR) + "/" + relative; }

std::string stem(const std::string& path) {
  size_t slash = path.rfind('/') + 1;
  return path.substr(slash, path.size() - slash - 4);
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

struct ViewBox {
  double x = 0, y = 0;
  int w = 0, h = 0;
};

ViewBox viewBoxOf(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  std::string s = text.str();
  if (!std::regex_search(s, m, std::regex(R"(viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)\")"))) return {};
  return {std::stod(m[1]), std::stod(m[2]), int(std::lround(std::stod(m[3]))),
          int(std::lround(std::stod(m[4])))};
}

struct Difference {
  double mean = 0, over = 0;
};

Difference compare(cairo_surface_t* a, cairo_surface_t* b, int w, int h) {
  double sum = 0;
  int over = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
      int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
      sum += dr + dg + db;
      if (std::max({dr, dg, db}) > 64) ++over;
    }
  return {sum / (3.0 * w * h), double(over) / (double(w) * h)};
}

TEST(SvgReferenceTest, CairoPainterDrawsSvgFilesAsLibrsvgDoes) {
  if (std::string(ER_RSVG_CONVERT).empty()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
  TempFolder tmp;
  const std::string library = (tmp.path() / "library.json").string();
  std::string command =
      quoted(ER_PYTHON) + " -B " + quoted(source("tests/render/svg_library.py")) + " " + quoted(library);
  for (const Reference& r : kReferences) command += " " + quoted(source(r.file));
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(library);
  std::stringstream json;
  json << in.rdbuf();
  SymbolLibrary lib;
  auto err = lib.load(json.str());
  ASSERT_FALSE(err) << *err;
  Stage stage(lib);

  for (const Reference& r : kReferences) {
    SCOPED_TRACE(r.file);
    const std::string png = (tmp.path() / (stem(r.file) + ".png")).string();
    std::string convert =
        quoted(ER_RSVG_CONVERT) + " -b white " + quoted(source(r.file)) + " -o " + quoted(png);
    ASSERT_EQ(std::system(convert.c_str()), 0) << convert;
    cairo_surface_t* reference = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(reference), CAIRO_STATUS_SUCCESS);
    ViewBox box = viewBoxOf(source(r.file));
    ASSERT_EQ(cairo_image_surface_get_width(reference), box.w);
    ASSERT_EQ(cairo_image_surface_get_height(reference), box.h);

    ClipPtr clip = stage.create(stem(r.file), "picture");
    ASSERT_TRUE(clip);
    ImageSurface ours(box.w, box.h);
    {
      CairoCanvas canvas(ours.cr());
      canvas.clear(Color{1, 1, 1, 1});
      canvas.translate(-box.x, -box.y);
      drawClip(*clip, canvas);
    }
    Difference d = compare(ours.surface(), reference, box.w, box.h);
    EXPECT_LE(d.mean, r.meanLimit) << "share past 64: " << d.over;
    EXPECT_LE(d.over, r.overLimit) << "mean: " << d.mean;
    cairo_surface_destroy(reference);
  }
}

}  // namespace
}  // namespace er
