/*
 * Builds an animated PNG in memory from whole PNG files and writes it out in one go. parse pulls
 * the header and the joined IDAT data out of each frame, and writeApng wraps that same compressed
 * data in new chunks. The frame checks come before the output file is opened, so a refused frame
 * leaves an older file at that path as it was.
 */
#include "tools/gallery/apng.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace er {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

// The CRC that PNG asks for, a byte at a time through a table built on the first call. It starts
// from all ones and is inverted at the end: "IEND" with no data gives 0xae426082.
uint32_t crc32(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

void be32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(v >> shift & 0xff));
}
void be16(std::string& out, uint16_t v) {
  out.push_back(char(v >> 8));
  out.push_back(char(v & 0xff));
}
uint32_t readBe32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
         uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

void chunk(std::string& out, const char* type, const std::string& data) {
  be32(out, uint32_t(data.size()));
  std::string typed = std::string(type, 4) + data;
  out += typed;
  be32(out, crc32(typed));
}

struct Parsed {
  std::string ihdr;  // the header's data
  std::string idat;  // every IDAT chunk's data, in order: one zlib stream
};

bool parse(const std::string& png, Parsed& out) {
  if (png.compare(0, 8, kSignature, 8) != 0) return false;
  // Twelve bytes frame the data of a chunk: length, type and CRC, four each. A 13-byte IHDR at 8
  // therefore puts the next chunk at 33.
  for (size_t at = 8; at + 12 <= png.size();) {
    uint32_t length = readBe32(png, at);
    if (at + 12 + length > png.size()) return false;
    std::string type = png.substr(at + 4, 4), data = png.substr(at + 8, length);
    if (type == "IHDR") out.ihdr = data;
    if (type == "IDAT") out.idat += data;
    at += 12 + length;
  }
  return out.ihdr.size() == 13 && !out.idat.empty();
}

}  // namespace

bool writeApng(const std::string& path, const std::vector<ApngFrame>& frames, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + path + ": " + why;
    return false;
  };
  if (frames.empty()) return fail("no frames");
  std::vector<Parsed> parsed(frames.size());
  for (size_t i = 0; i < frames.size(); ++i)
    if (!parse(frames[i].png, parsed[i])) return fail("frame " + std::to_string(i) + " is no PNG");
  const std::string& header = parsed[0].ihdr;
  if (frames[0].x != 0 || frames[0].y != 0) return fail("the first frame must cover the picture");
  const uint32_t width = readBe32(header, 0), height = readBe32(header, 4);
  std::string out(kSignature, 8);
  chunk(out, "IHDR", header);
  std::string actl;
  be32(actl, uint32_t(frames.size()));
  be32(actl, 0);  // plays for ever
  chunk(out, "acTL", actl);
  // fcTL and fdAT share one count without gaps, and IDAT has no number: frame 0 takes 0, frame 1
  // takes 1 and 2, frame 2 takes 3 and 4.
  uint32_t sequence = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Parsed& p = parsed[i];
    // Every frame shares the first one's pixel format: only its size may differ.
    if (p.ihdr.substr(8) != header.substr(8))
      return fail("frame " + std::to_string(i) + " has another format");
    const uint32_t w = readBe32(p.ihdr, 0), h = readBe32(p.ihdr, 4);
    // The signed tests are needed beside the sums: x = -1 with w = 10 wraps round to 9 and would
    // pass as inside.
    if (uint32_t(frames[i].x) + w > width || uint32_t(frames[i].y) + h > height || frames[i].x < 0 ||
        frames[i].y < 0)
      return fail("frame " + std::to_string(i) + " lies outside the picture");
    std::string fctl;
    be32(fctl, sequence++);
    be32(fctl, w);
    be32(fctl, h);
    be32(fctl, uint32_t(frames[i].x));
    be32(fctl, uint32_t(frames[i].y));
    be16(fctl, uint16_t(frames[i].delayMs));
    be16(fctl, 1000);
    fctl.push_back(0);  // dispose: leave it for the next frame to draw over
    fctl.push_back(0);  // blend: its pixels replace what lies beneath
    chunk(out, "fcTL", fctl);
    // The first frame goes out as plain IDAT, so a viewer that knows nothing of animation still
    // shows it.
    if (i == 0) {
      chunk(out, "IDAT", p.idat);
    } else {
      std::string fdat;
      be32(fdat, sequence++);
      chunk(out, "fdAT", fdat + p.idat);
    }
  }
  chunk(out, "IEND", "");
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), std::streamsize(out.size()));
  // A file that did not open is caught here too, since the stream stays failed through write and
  // flush.
  if (!file.flush()) return fail("the file could not be written");
  return true;
}

}  // namespace er
