#pragma once
// A fresh folder under $TMPDIR (else /tmp), removed with everything in it when the object goes. The driver
// keeps its saves there when no data folder is given, so a script never touches the player's own save.
#include <filesystem>

namespace er {

class ScratchFolder {
 public:
  ScratchFolder();  // path() is empty when no folder could be made
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace er
