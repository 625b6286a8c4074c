/*
 * Makes a uniquely named folder and deletes it with its contents on destruction; a failed creation
 * leaves the path empty, and the destructor then removes nothing.
 */
#include "app/driver/scratch_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>

namespace er {

ScratchFolder::ScratchFolder() {
  const char* base = std::getenv("TMPDIR");
  // mkdtemp writes the final name over the X's in place, so it needs a writable string.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/elevenrooms-XXXXXX";
  if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // With an error code a failed removal is reported in `ec`, which is dropped, instead of being
  // thrown out of a destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace er
