#pragma once
// The hash clips are found by among their holder's children.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace er {

// Names are short ("d1", "scene"): FNV-1a over their bytes costs a few cycles where the library's hash
// costs tens.
inline size_t clipNameHash(std::string_view name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : name) h = (h ^ ch) * 1099511628211ull;
  return size_t(h);
}

}  // namespace er
