#pragma once
// FNV-1a over 64-bit words: fast, and good enough to tell one picture from the next.
#include <cstdint>
#include <cstring>
#include <string>

namespace er {

struct FnvHash {
  uint64_t h = 1469598103934665603ull;
  void word(uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ull;
  }
  void number(double d) {
    uint64_t bits;
    if (d == 0) d = 0;  // -0 draws as 0
    std::memcpy(&bits, &d, sizeof bits);
    word(bits);
  }
  void text(const std::string& s) {
    word(s.size());
    for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
  }
};

}  // namespace er
