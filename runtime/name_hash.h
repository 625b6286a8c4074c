#pragma once
// What clips are found by among their holder's children: their name's hash and its trailing number.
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

// Where a name's trailing number starts and its value ("d12": 1 and 12): the value is 0 when there is
// none, when it starts with a 0 ("d01" is not "d1") or has more than nine digits.
struct NameNumber {
  uint32_t at = 0;
  int value = 0;
};
inline NameNumber clipNameNumber(std::string_view name) {
  size_t at = name.size();
  while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9') --at;
  NameNumber n{uint32_t(at), 0};
  if (at == name.size() || name[at] == '0' || name.size() - at > 9) return n;
  for (size_t i = at; i < name.size(); ++i) n.value = n.value * 10 + (name[i] - '0');
  return n;
}

}  // namespace er
