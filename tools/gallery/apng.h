#pragma once
// Animated PNG from PNG frames: the chunks of each frame's own PNG file are re-framed, never decoded.
// The first frame covers the whole picture; later ones may cover a part of it (only what changed).
#include <string>
#include <vector>

namespace er {

struct ApngFrame {
  std::string png{};  // a whole PNG file, of the same bit depth and colour type as the first frame
  int x = 0, y = 0;   // where it lies on the picture
  int delayMs = 100;  // how long it shows
};

// Writes the frames as one APNG that loops for ever; false with a reason when a frame is no PNG, the first
// does not cover the picture or the file cannot be written.
bool writeApng(const std::string& path, const std::vector<ApngFrame>& frames, std::string* error);

}  // namespace er
