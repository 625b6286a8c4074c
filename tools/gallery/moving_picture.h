#pragma once
// A short animated picture of the stage, frame by frame as the game's clock moves: each frame keeps only
// the part of the stage that changed since the one before, so a few seconds stay a few hundred KB.
#include <cairo.h>

#include <string>
#include <vector>

#include "runtime/stage.h"
#include "tools/gallery/apng.h"

namespace er {

class MovingPicture {
 public:
  MovingPicture(const Stage& stage, double scale);
  ~MovingPicture();
  MovingPicture(const MovingPicture&) = delete;
  MovingPicture& operator=(const MovingPicture&) = delete;

  // The stage as it stands now, shown for `ms`; a frame like the one before only lengthens that one.
  void capture(int ms);
  bool write(const std::string& path, std::string* error) const { return writeApng(path, frames_, error); }

 private:
  const Stage& stage_;
  int width_, height_;
  cairo_surface_t* last_ = nullptr;
  std::vector<ApngFrame> frames_;
};

}  // namespace er
