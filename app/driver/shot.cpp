// shot FILE.png: the stage as it stands, drawn offscreen the way the window draws it.
#include "app/driver/driver.h"
#include "runtime/backends/cairo/stage_png.h"

namespace er {

Driver::Step Driver::shot(const Args& a) {
  const std::string& file = a.words[0];
  if (file.size() < 5 || file.substr(file.size() - 4) != ".png")
    return StepFailure{"", "", "shot writes a PNG file: FILE.png, found \"" + file + "\""};
  std::string error;
  if (!writeStagePng(session().stage(), file, &error))
    return StepFailure{"a picture of the stage in " + file, error, ""};
  return std::nullopt;
}

}  // namespace er
