#pragma once
// Offscreen pictures of the stage: the same drawing as the window, on an image surface.
#include <cairo.h>

#include <string>

#include "runtime/stage.h"

namespace er {

class CairoCanvas;

// The size of a screenshot, whatever the window's.
constexpr int kShotWidth = 800, kShotHeight = 480;

// Draws the stage stretched to width x height of the context's current user space (x and y independently,
// as the window does).
void drawStageStretched(const Stage& stage, CairoCanvas& canvas, cairo_t* cr, double width, double height);

// Writes the stage as it stands to a kShotWidth x kShotHeight PNG. On failure (a folder that does not
// exist, a file that cannot be written) returns false and, when `error` is given, says why.
bool writeStagePng(const Stage& stage, const std::string& path, std::string* error);

}  // namespace er
