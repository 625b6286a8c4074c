/*
 * Decodes a raw LZMA1 stream in one pass into a string whose size is known beforehand. Range turns
 * the input bytes into bits, while Lengths and the tables in lzmaUnpack hold the adaptive odds it
 * decodes them with. The main loop reads those bits to choose between a literal byte, a one-byte
 * repeat and a longer copy from earlier output. Each modelled bit changes both the range and the
 * odds it used, so the reads must keep exactly the stream's order. The output is its own
 * dictionary: a distance may reach back to its first byte.
 */
#include "runtime/lzma_unpack.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace er {

namespace {

using Prob = uint16_t;
constexpr Prob kProbInit = 1024;  // even odds, of 2^11
constexpr int kStates = 12;
constexpr int kPosStatesMax = 16;
constexpr int kEndPosModel = 14;  // distance slots from here on end in fixed bits and four aligned ones
constexpr int kFullDistances = 128;

// The range decoder. Reading past the end yields zeros and marks the stream damaged; the caller checks
// once, at the end, so the hot path carries no test.
class Range {
 public:
  explicit Range(std::string_view in) : in_(in) {
    if (next() != 0) bad_ = true;
    for (int i = 0; i < 4; ++i) code_ = code_ << 8 | next();
    if (code_ == range_) bad_ = true;
  }
  bool bad() const { return bad_; }

  // Splits the range by p, the chance of a 0 in 2048ths, then moves p a 32nd of the way towards
  // the bit seen: 1024 becomes 1056 after a 0, 992 after a 1. The shift keeps p within 31 to 2017,
  // so neither part is ever empty.
  unsigned bit(Prob& p) {
    uint32_t bound = (range_ >> 11) * p;
    unsigned b;
    if (code_ < bound) {
      p = Prob(p + ((2048 - p) >> 5));
      range_ = bound;
      b = 0;
    } else {
      p = Prob(p - (p >> 5));
      code_ -= bound;
      range_ -= bound;
      b = 1;
    }
    normalize();
    return b;
  }
  uint32_t direct(int bits) {
    uint32_t r = 0;
    while (bits-- > 0) {
      range_ >>= 1;
      code_ -= range_;
      // The top bit of code_ is set when the subtraction went below zero: t is then all ones,
      // which adds the range back and yields a 0; otherwise t is 0 and the bit is 1.
      uint32_t t = 0 - (code_ >> 31);
      code_ += range_ & t;
      r = (r << 1) + (t + 1);
      normalize();
    }
    return r;
  }
  // A tree of `bits` levels; probs[1] is its root.
  unsigned tree(Prob* probs, int bits) {
    // The leading 1 makes m the node's index on every level. Bits 1, 0, 1 take it through 1, 3, 6
    // and 13, and 13 - 8 gives 5.
    unsigned m = 1;
    for (int i = 0; i < bits; ++i) m = (m << 1) + bit(probs[m]);
    return m - (1u << bits);
  }
  // The same walk as tree, but the first bit read is the lowest: 1, 1, 0 gives 3, not 6.
  unsigned reverseTree(Prob* probs, int bits) {
    unsigned m = 1, symbol = 0;
    for (int i = 0; i < bits; ++i) {
      unsigned b = bit(probs[m]);
      m = (m << 1) + b;
      symbol |= b << i;
    }
    return symbol;
  }

 private:
  uint8_t next() {
    if (at_ < in_.size()) return uint8_t(in_[at_++]);
    bad_ = true;
    return 0;
  }
  void normalize() {
    // One byte is enough: neither a modelled nor a direct bit shrinks the range below 2^16.
    if (range_ < (1u << 24)) {
      range_ <<= 8;
      code_ = code_ << 8 | next();
    }
  }
  std::string_view in_;
  size_t at_ = 0;
  uint32_t range_ = 0xFFFFFFFF, code_ = 0;
  bool bad_ = false;
};

struct Lengths {
  Prob choice = kProbInit, choice2 = kProbInit;
  Prob low[kPosStatesMax][8], mid[kPosStatesMax][8], high[256];
  Lengths() {
    for (auto* p : {&low[0][0], &mid[0][0]})
      for (int i = 0; i < kPosStatesMax * 8; ++i) p[i] = kProbInit;
    for (Prob& p : high) p = kProbInit;
  }
  // Yields the length less two: 0 to 7, 8 to 15 or 16 to 271. The caller adds the two back.
  unsigned read(Range& r, unsigned posState) {
    if (!r.bit(choice)) return r.tree(low[posState], 3);
    if (!r.bit(choice2)) return 8 + r.tree(mid[posState], 3);
    return 16 + r.tree(high, 8);
  }
};

}  // namespace

std::optional<std::string> lzmaUnpack(std::string_view packed, std::size_t size) {
  if (packed.empty() || uint8_t(packed[0]) >= 9 * 5 * 5) return std::nullopt;
  const unsigned props = uint8_t(packed[0]);
  // A byte of 93 gives lc 3, lp 0 and pb 2.
  const unsigned lc = props % 9, lp = props / 9 % 5, pb = props / 45;
  if (pb > 4) return std::nullopt;
  Range r(packed.substr(1));

  // Each context has 0x300 odds: 0x100 for a plain literal and 0x100 for each value of the match
  // bit that guides a literal after a copy.
  std::vector<Prob> literals(size_t(0x300) << (lc + lp), kProbInit);
  Prob isMatch[kStates * kPosStatesMax], isRep0Long[kStates * kPosStatesMax];
  Prob isRep[kStates], isRepG0[kStates], isRepG1[kStates], isRepG2[kStates];
  Prob slots[4][64], special[1 + kFullDistances - kEndPosModel], align[16];
  for (auto [p, n] : {std::pair<Prob*, int>{isMatch, kStates * kPosStatesMax},
                      {isRep0Long, kStates * kPosStatesMax},
                      {isRep, kStates},
                      {isRepG0, kStates},
                      {isRepG1, kStates},
                      {isRepG2, kStates},
                      {&slots[0][0], 4 * 64},
                      {special, 1 + kFullDistances - kEndPosModel},
                      {align, 16}})
    for (int i = 0; i < n; ++i) p[i] = kProbInit;
  Lengths lengths, repLengths;

  std::string out;
  out.resize(size);
  size_t pos = 0;
  uint32_t rep0 = 0, rep1 = 0, rep2 = 0, rep3 = 0;
  // Below 7 the last step was a literal, from 7 on a copy.
  unsigned state = 0;
  while (pos < size && !r.bad()) {
    const unsigned posState = pos & ((1u << pb) - 1);
    if (!r.bit(isMatch[(state << 4) + posState])) {
      unsigned prev = pos ? uint8_t(out[pos - 1]) : 0;
      Prob* probs = &literals[size_t(0x300) * (((pos & ((1u << lp) - 1)) << lc) + (prev >> (8 - lc)))];
      unsigned symbol = 1;
      // After a copy, the byte at the last distance predicts this one. Its bits choose the odds
      // until the first that differs; the plain tree then finishes the symbol.
      if (state >= 7) {
        if (rep0 >= pos) return std::nullopt;
        unsigned match = uint8_t(out[pos - rep0 - 1]);
        do {
          unsigned matchBit = (match >> 7) & 1;
          match <<= 1;
          unsigned b = r.bit(probs[((1 + matchBit) << 8) + symbol]);
          symbol = symbol << 1 | b;
          if (matchBit != b) break;
        } while (symbol < 0x100);
      }
      while (symbol < 0x100) symbol = symbol << 1 | r.bit(probs[symbol]);
      out[pos++] = char(symbol - 0x100);
      state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
      continue;
    }
    unsigned len;
    if (r.bit(isRep[state])) {
      if (pos == 0) return std::nullopt;
      if (!r.bit(isRepG0[state])) {
        if (!r.bit(isRep0Long[(state << 4) + posState])) {
          state = state < 7 ? 9 : 11;
          if (rep0 >= pos) return std::nullopt;
          out[pos] = out[pos - rep0 - 1];
          ++pos;
          continue;
        }
      } else {
        uint32_t dist;
        if (!r.bit(isRepG1[state])) {
          dist = rep1;
        } else {
          if (!r.bit(isRepG2[state])) {
            dist = rep2;
          } else {
            dist = rep3;
            rep3 = rep2;
          }
          rep2 = rep1;
        }
        // The chosen distance moves to the front and the others keep their order: taking rep2
        // turns (a, b, c, d) into (c, a, b, d).
        rep1 = rep0;
        rep0 = dist;
      }
      len = repLengths.read(r, posState);
      state = state < 7 ? 8 : 11;
    } else {
      rep3 = rep2;
      rep2 = rep1;
      rep1 = rep0;
      len = lengths.read(r, posState);
      state = state < 7 ? 7 : 10;
      // len is still two short here, so lengths 2, 3 and 4 have their own slot odds and all longer
      // ones share the last.
      const unsigned slot = r.tree(slots[len < 3 ? len : 3], 6);
      if (slot < 4) {
        rep0 = slot;
      } else {
        // The slot gives the distance's two top bits and how many follow: slot 5 starts at 6 with
        // one more bit, so 6 or 7. Distances are stored less one, hence the check against pos
        // below.
        const int bits = int(slot >> 1) - 1;
        rep0 = (2 | (slot & 1)) << bits;
        if (slot < kEndPosModel)
          rep0 += r.reverseTree(special + rep0 - slot, bits);
        else
          rep0 += (r.direct(bits - 4) << 4) + r.reverseTree(align, 4);
      }
      if (rep0 >= pos) return std::nullopt;  // also the end marker, met before `size` bytes
    }
    len += 2;
    if (len > size - pos) return std::nullopt;
    // Byte by byte, since a copy may overlap its own output: rep0 of 0 repeats the last byte len
    // times.
    for (; len > 0; --len, ++pos) out[pos] = out[pos - rep0 - 1];
  }
  if (r.bad()) return std::nullopt;
  return out;
}

}  // namespace er
