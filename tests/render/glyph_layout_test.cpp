// The glyph layout against Pango, on every text the game can show, in every text picture's size, weight,
// width and alignment: the same lines, glyphs, positions and extents, and the same pixels drawn.
#include "runtime/backends/cairo/glyph_layout.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/session.h"
#include "tests/render/pango_text_layouts.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

struct Case {
  std::string text;
  TextStyle style;
  int width;  // text units, -1 unwrapped
  bool operator<(const Case& o) const {
    return std::tie(text, style.size, style.bold, style.align, width) <
           std::tie(o.text, o.style.size, o.style.bold, o.style.align, o.width);
  }
};

void collect(const nlohmann::json& v, std::set<std::string>& out) {
  if (v.is_string()) out.insert(v.get<std::string>());
  for (const auto& item : v)
    if (v.is_structured()) collect(item, out);
}

// What a field can be given: every message and name, the code's own words, counts and clock readings.
std::set<std::string> fieldTexts() {
  std::set<std::string> texts;
  collect(nlohmann::json::parse(embeddedAssets().at("messages.json")), texts);
  for (const char* s : {"The saved game could not be read and was kept aside.", "success", "Rate This App",
                        "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                        "Don't ask again", "0", "7", "12", "99", "100", "1234", "00:00", "12:59", "59:07"})
    texts.insert(s);
  // And the edges of breaking a line: blanks in runs and at the ends, hyphens between letters, digits and
  // blanks, punctuation between words, a word longer than any field, paragraphs, kerning and ligatures.
  for (const char* s :
       {"two  blanks  between  every  word  of  this  rather  long  sentence  here",
        "trailing blanks after the last word of a fairly long sentence here   ",
        "   leading blanks before the first word of a fairly long sentence here",
        "a well-known sea-blue half-open lid and a twenty-four-hour clock-face too",
        "dashes - between - blanks -and before- words 1-2 3-4 a-1 1-a x- -y",
        "Wait… and then… the door… opens…", "Averyveryverylongwordthatfitsnofieldatallwhatsoever ok",
        "first paragraph\nsecond paragraph that is long enough to wrap somewhere\n\nfourth",
        "AVAWAYToTaVaWaLTP. f.ff,fi;fl:ffi", "Stop!Go?Yes…no 1!2 a…1 end.Next,one;two:three wow!!x?!y"})
    texts.insert(s);
  return texts;
}

std::vector<Case> gameCases() {
  std::set<Case> cases;
  std::set<std::string> fields = fieldTexts();
  for (const auto& [name, symbol] : gameLibrary().all())
    for (const Shape& s : symbol.shapes) {
      if (s.kind != ShapeKind::Text) continue;
      TextStyle style{.size = s.fontSize(), .bold = s.bold(), .align = s.align(), .wrap = s.field};
      int width = s.field && s.box.w > 0 ? int(s.box.w * PANGO_SCALE) : -1;
      if (!s.field)
        cases.insert({s.text(), style, width});
      else
        for (const std::string& t : fields) cases.insert({t, style, width});
    }
  return {cases.begin(), cases.end()};
}

TextAlign alignOf(const std::string& a) {
  return a == "center" ? TextAlign::Center : a == "right" ? TextAlign::Right : TextAlign::Left;
}

// The layout as lines of "x baseline: glyph@x …", Pango's way.
std::string describe(PangoLayout* layout) {
  std::ostringstream out;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    out << logical.x << " " << pango_layout_iter_get_baseline(iter) << " " << logical.width << ":";
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    int runX = 0;
    for (GSList* r = line->runs; r; r = r->next) {
      PangoGlyphItem* run = static_cast<PangoGlyphItem*>(r->data);
      int x = runX;
      for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& g = run->glyphs->glyphs[i];
        if (g.glyph != PANGO_GLYPH_EMPTY)
          out << " " << g.glyph << "@" << x + g.geometry.x_offset << "," << g.geometry.y_offset;
        x += g.geometry.width;
      }
      runX = x;
    }
    out << "\n";
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return out.str();
}

std::string describe(const GlyphLayout& layout) {
  std::ostringstream out;
  for (const GlyphLine& line : layout.lines) {
    out << line.x << " " << line.baseline << " " << line.width << ":";
    for (const PlacedGlyph& g : line.glyphs) out << " " << g.index << "@" << g.x << "," << g.y;
    out << "\n";
  }
  return out.str();
}

// Pango's break opportunities within one paragraph, by byte offset.
std::vector<bool> pangoBreaks(PangoLayout* layout, const std::string& paragraph) {
  int n = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &n);
  std::vector<bool> at(paragraph.size() + 1, false);
  int c = 0;
  for (size_t b = 0; b <= paragraph.size(); ++b) {
    if (b < paragraph.size() && (static_cast<unsigned char>(paragraph[b]) & 0xC0) == 0x80) continue;
    at[b] = c < n && attrs[c].is_line_break;
    ++c;
  }
  at[paragraph.size()] = true;
  return at;
}

TEST(GlyphLayoutTest, BreaksLinesWherePangoDoes) {
  PangoTextLayouts pango;
  std::set<std::string> texts = fieldTexts();
  for (const std::string& t : texts) {
    if (t.find('\n') != std::string::npos) continue;
    std::vector<bool> want = pangoBreaks(pango.get(t, {}, -1).layout, t), have = lineBreaks(t);
    std::string marks;
    for (size_t b = 0; b <= t.size(); ++b) marks += want[b] == have[b] ? ' ' : want[b] ? 'P' : 'O';
    EXPECT_EQ(want, have) << t << "\n" << marks;
  }
}

TEST(GlyphLayoutTest, LaysOutEveryGameTextAsPangoDoes) {
  std::vector<Case> cases = gameCases();
  ASSERT_FALSE(cases.empty());
  PangoTextLayouts pango;
  TextFont regular(false), bold(true);
  int differ = 0;
  for (const Case& c : cases) {
    const PangoText& expected = pango.get(c.text, c.style, c.width);
    GlyphLayout got = layOutGlyphs(c.style.bold ? bold : regular, std::max(1.0, c.style.size), c.text,
                                   c.width, alignOf(c.style.align));
    std::string want = describe(expected.layout), have = describe(got);
    bool same = want == have && expected.x == got.x && expected.y == got.y && expected.width == got.width &&
                expected.height == got.height;
    if (!same && ++differ <= 20)
      ADD_FAILURE() << "\"" << c.text << "\" size " << c.style.size << (c.style.bold ? " bold" : "") << " "
                    << c.style.align << " width " << c.width << "\nPango " << expected.x << "," << expected.y
                    << " " << expected.width << "x" << expected.height << "\n"
                    << want << "ours  " << got.x << "," << got.y << " " << got.width << "x" << got.height
                    << "\n"
                    << have;
  }
  EXPECT_EQ(differ, 0) << "of " << cases.size();
}

// A text drawn in white on black at `scale` into `surface`, its top left at a point no whole pixel falls on.
template <class Draw>
const unsigned char* drawnAt(cairo_surface_t* surface, double scale, Draw draw) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 3.37, 5.81);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return cairo_image_surface_get_data(surface);
}

TEST(GlyphLayoutTest, DrawsEveryGameTextAsPangoDoes) {
  PangoTextLayouts pango;
  TextFont regular(false), bold(true);
  constexpr int kW = 900, kH = 260;
  cairo_surface_t* theirSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_surface_t* ourSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  size_t bytes = size_t(cairo_image_surface_get_stride(ourSurface)) * kH;
  int differ = 0;
  for (const Case& c : gameCases()) {
    TextFont& font = c.style.bold ? bold : regular;
    double size = std::max(1.0, c.style.size);
    GlyphLayout ours = layOutGlyphs(font, size, c.text, c.width, alignOf(c.style.align));
    PangoLayout* theirs = pango.get(c.text, c.style, c.width).layout;
    for (double scale : {1.0, 0.8333, 1.5, 2.4375}) {
      const unsigned char* want =
          drawnAt(theirSurface, scale, [&](cairo_t* cr) { pango_cairo_show_layout(cr, theirs); });
      const unsigned char* have =
          drawnAt(ourSurface, scale, [&](cairo_t* cr) { showGlyphs(cr, ours, font.drawn(size)); });
      if (std::memcmp(want, have, bytes) != 0 && ++differ <= 20)
        ADD_FAILURE() << "\"" << c.text << "\" size " << c.style.size << " width " << c.width << " at scale "
                      << scale;
    }
  }
  cairo_surface_destroy(theirSurface);
  cairo_surface_destroy(ourSurface);
  EXPECT_EQ(differ, 0);
}

uint64_t fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// The pixels of a layout drawn at each scale, hashed, on a surface just large enough for it.
template <class Draw>
uint64_t pixelHash(int right, int height, Draw draw) {
  uint64_t h = 1469598103934665603ull;
  for (double scale : {1.0, 0.8333, 1.5, 2.4375}) {
    int w = int(std::ceil((std::max(right, 0) / double(kTextUnits) + 8) * scale)),
        hgt = int(std::ceil((height / double(kTextUnits) + 12) * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, hgt);
    const unsigned char* data = drawnAt(surface, scale, draw);
    h = fnv(data, size_t(cairo_image_surface_get_stride(surface)) * size_t(hgt), h);
    cairo_surface_destroy(surface);
  }
  return h;
}

std::string escaped(const std::string& t) {
  std::string out;
  for (char c : t) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

TEST(GlyphLayoutTest, WriteReference) {
  const char* path = std::getenv("ER_TEXT_REFERENCE_OUT");
  if (!path) GTEST_SKIP();
  std::ofstream out(path);
  PangoTextLayouts pango;
  for (const Case& c : gameCases()) {
    const PangoText& t = pango.get(c.text, c.style, c.width);
    std::string layout = describe(t.layout) + std::to_string(t.x) + "," + std::to_string(t.y) + " " +
                         std::to_string(t.width) + "x" + std::to_string(t.height);
    uint64_t pixels =
        pixelHash(t.x + t.width, t.height, [&](cairo_t* cr) { pango_cairo_show_layout(cr, t.layout); });
    char hashes[64];
    std::snprintf(hashes, sizeof hashes, "%016llx\t%016llx",
                  (unsigned long long)fnv(layout.data(), layout.size()), (unsigned long long)pixels);
    out << c.style.size << "\t" << c.style.bold << "\t" << c.style.align << "\t" << c.width << "\t" << hashes
        << "\t" << escaped(c.text) << "\n";
  }
}

}  // namespace
}  // namespace er
