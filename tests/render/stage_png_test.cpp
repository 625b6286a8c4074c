/*
 * Writes a stage to a PNG through writeStagePng, then reads the file back with Cairo to check its
 * size and two pixels. The failure test uses paths that cannot become files and checks both the
 * result and the error text.
 */
#include "runtime/backends/cairo/stage_png.h"

#include <gtest/gtest.h>

#include "tests/render/image_surface.h"
#include "tests/runtime/temp_folder.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::pixelAt;
using testing::Rgb;
using testing::TempFolder;
using testing::TraceStage;

// A stage half the screenshot's size: the picture is stretched to fill it.
const char* const kSmallStage = R"({"fps": 10, "stage": [400, 240], "symbols": {
  "Board": {"pictures": [{"rect": [100, 50, 20, 20], "fill": "#ff0000"}]}
}})";

TEST(StagePngTest, WritesTheStageStretchedToTheScreenshotSize) {
  TempFolder folder;
  TraceStage s(kSmallStage);
  s.start("Board");
  std::string path = (folder.path() / "shot.png").string(), error;
  ASSERT_TRUE(writeStagePng(s.stage, path, &error)) << error;

  // Cairo reports a failed read through the surface's status, not a null pointer, so the status is
  // checked before any pixel is read.
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 800);
  EXPECT_EQ(cairo_image_surface_get_height(png), 480);
  // 800 / 400 = 2, so the rect covers 200 to 240 across and 100 to 140 down. A rect moved but not
  // enlarged would end at 220 and miss this pixel.
  EXPECT_EQ(pixelAt(png, 230, 130), (Rgb{255, 0, 0})) << "the rect at twice its stage position";
  EXPECT_EQ(pixelAt(png, 110, 60), (Rgb{0, 0, 0})) << "nothing where an unstretched rect would lie";
  cairo_surface_destroy(png);
}

TEST(StagePngTest, FailsCleanlyWhereNoFileCanBeWritten) {
  TempFolder folder;
  TraceStage s(kSmallStage);
  s.start("Board");
  // One path lies in a folder that does not exist; the other is itself a folder.
  const std::string paths[] = {(folder.path() / "missing" / "shot.png").string(), folder.path().string()};
  for (const std::string& path : paths) {
    std::string error;
    EXPECT_FALSE(writeStagePng(s.stage, path, &error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The error pointer is optional: failure must still come back as false without one.
    EXPECT_FALSE(writeStagePng(s.stage, path, nullptr)) << path;
  }
}

}  // namespace
}  // namespace er
