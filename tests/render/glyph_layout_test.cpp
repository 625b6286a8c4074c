// The glyph layout held to the layouts Pango made of the game's texts, recorded in
// fixtures/pango_text_reference.tsv (size, bold, alignment, width, a hash of the lines, glyphs, positions
// and extents, a hash of the pixels drawn at four scales, the text): every message, name and label in
// every text picture's style, and texts at the edges of line breaking.
#include "runtime/backends/cairo/glyph_layout.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

uint64_t fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

std::string hex(uint64_t h) {
  char s[17];
  std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
  return s;
}

// Lines as "x baseline width: glyph@x,y …", then the extents: the form the reference was hashed in.
std::string describe(const GlyphLayout& layout) {
  std::ostringstream out;
  for (const GlyphLine& line : layout.lines) {
    out << line.x << " " << line.baseline << " " << line.width << ":";
    for (const PlacedGlyph& g : line.glyphs) out << " " << g.index << "@" << g.x << "," << g.y;
    out << "\n";
  }
  out << layout.x << "," << layout.y << " " << layout.width << "x" << layout.height;
  return out.str();
}

// The layout drawn in white on black at each scale, from a point no whole pixel falls on, on a surface
// just large enough for it; the pixels of all four hashed.
uint64_t pixelHash(const GlyphLayout& layout, cairo_scaled_font_t* font) {
  uint64_t h = fnv(nullptr, 0);
  for (double scale : {1.0, 0.8333, 1.5, 2.4375}) {
    int w = int(std::ceil((std::max(layout.x + layout.width, 0) / double(kTextUnits) + 8) * scale)),
        ht = int(std::ceil((layout.height / double(kTextUnits) + 12) * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, ht);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 3.37, 5.81);
    showGlyphs(cr, layout, font);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    h = fnv(cairo_image_surface_get_data(surface),
            size_t(cairo_image_surface_get_stride(surface)) * size_t(ht), h);
    cairo_surface_destroy(surface);
  }
  return h;
}

TextAlign alignOf(const std::string& a) {
  return a == "center" ? TextAlign::Center : a == "right" ? TextAlign::Right : TextAlign::Left;
}

TEST(GlyphLayoutTest, LaysOutAndDrawsEveryRecordedTextAsPangoDid) {
  std::ifstream in(std::string(ER_SOURCE_DIR) + "/tests/render/fixtures/pango_text_reference.tsv");
  ASSERT_TRUE(in) << "no reference";
  TextFont regular(false), bold(true);
  int cases = 0, differ = 0;
  for (std::string row; std::getline(in, row); ++cases) {
    std::istringstream fields(row);
    std::string size, isBold, align, width, layoutHash, pixels, text;
    std::getline(fields, size, '\t'), std::getline(fields, isBold, '\t'), std::getline(fields, align, '\t');
    std::getline(fields, width, '\t'), std::getline(fields, layoutHash, '\t'),
        std::getline(fields, pixels, '\t');
    std::getline(fields, text);
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    TextFont& font = isBold == "1" ? bold : regular;
    double px = std::max(1.0, std::stod(size));
    GlyphLayout layout = layOutGlyphs(font, px, text, std::stoi(width), alignOf(align));
    std::string described = describe(layout);
    bool sameLayout = hex(fnv(described.data(), described.size())) == layoutHash;
    bool samePixels = hex(pixelHash(layout, font.drawn(px))) == pixels;
    if ((!sameLayout || !samePixels) && ++differ <= 20)
      ADD_FAILURE() << "\"" << text << "\" size " << size << (isBold == "1" ? " bold " : " ") << align
                    << " width " << width << (sameLayout ? "" : ": another layout")
                    << (samePixels ? "" : ": other pixels") << "\n"
                    << described;
  }
  EXPECT_GT(cases, 0);
  EXPECT_EQ(differ, 0) << "of " << cases;
}

// The break opportunities Pango gives these texts, marked "|" before the character a line may start with.
TEST(GlyphLayoutTest, BreaksLinesAfterBlanksHyphensAndStops) {
  const std::vector<std::string> kMarked = {
      "two  |blanks |then |a |word",
      "   |leading |and |trailing   ",
      "a |well-|known |sea-|blue |lid, |1-2 |3-4 |a-1 |1-|a |x- |-|y",
      "Stop!|Go?|Yes\u2026|no |1!|2 |a\u2026|1 |end.Next,one;two:three |wow!!|x?!|y",
  };
  for (const std::string& marked : kMarked) {
    std::string text;
    std::vector<bool> want;
    for (char c : marked) {
      if (c == '|') {
        want.back() = true;
        continue;
      }
      if (want.empty()) want.push_back(false);
      text += c, want.push_back(false);
    }
    want.back() = true;
    EXPECT_EQ(lineBreaks(text), want) << marked;
  }
}

void collect(const nlohmann::json& v, std::set<std::string>& out) {
  if (v.is_string()) out.insert(v.get<std::string>());
  if (v.is_structured())
    for (const auto& item : v) collect(item, out);
}

// No other font is searched for a character the game's font lacks, and the line breaking knows only the
// characters above: every text the game can show is written in characters both weights have and the
// breaking was checked for.
TEST(GlyphLayoutTest, EveryGameTextIsWrittenInCharactersTheFontHas) {
  std::set<std::string> texts;
  collect(nlohmann::json::parse(embeddedAssets().at("messages.json")), texts);
  for (const auto& [name, symbol] : gameLibrary().all())
    for (const Shape& s : symbol.shapes)
      if (s.kind == ShapeKind::Text) texts.insert(s.text());
  TextFont regular(false), bold(true);
  const std::string kPunctuation = " .,;:!?'-";
  for (const std::string& t : texts)
    for (size_t i = 0; i < t.size();) {
      unsigned char c = static_cast<unsigned char>(t[i]);
      uint32_t code = c;
      size_t length = 1;
      if (c >= 0xF0)
        code = c & 0x07, length = 4;
      else if (c >= 0xE0)
        code = c & 0x0F, length = 3;
      else if (c >= 0xC0)
        code = c & 0x1F, length = 2;
      for (size_t k = 1; k < length && i + k < t.size(); ++k) code = (code << 6) | (t[i + k] & 0x3F);
      bool known = std::isalnum(c) || kPunctuation.find(char(c)) != std::string::npos || code == 0x2026;
      EXPECT_TRUE(known && regular.covers(code) && bold.covers(code))
          << "U+" << std::hex << code << " in \"" << t << "\"";
      i += length;
    }
}

}  // namespace
}  // namespace er
