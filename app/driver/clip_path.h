#pragma once
// Paths by which driver scripts name clips on stage:
//   root                    the root
//   a.b.c                   child names from the root (a leading "root." is allowed)
//   @Class, @Class#N        the first (N-th) clip of that class in tree pre-order, root included
//   item N                  the inventory icon pannals.content.mdN
// The last three may be followed by .child names.
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace er {

struct ClipLookup {
  Clip* clip = nullptr;
  // When clip is null: what is missing, naming the first part that does not exist.
  std::string missing;
  // The path itself is not well formed (as opposed to naming a clip that is not there).
  bool malformed = false;
};

ClipLookup findClip(Clip& root, std::string_view path);

// The dotted path of a clip from the root, "root.pannals.content.md5"; a detached clip starts at its
// topmost holder.
std::string pathOf(const Clip& clip);

// The path a script names the clip by in `tap PATH`: from the root without "root.", "item N" for an icon
// of the strip; a clip of the overlay starts with "overlay.".
std::string tapPathOf(const Clip& clip);

}  // namespace er
