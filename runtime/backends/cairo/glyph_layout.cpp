/*
 * Breaks text into lines of shaped glyphs and draws them with Cairo. layOutGlyphs cuts the text at
 * newlines and passes each piece to layOutParagraph, which shapes what is still unplaced, chooses
 * a break offered by lineBreaks from the character widths, shapes the chosen stretch on its own
 * and appends it through addLine. Alignment, baselines and extents are filled in only once every
 * line exists, because an unwrapped layout is as wide as its widest line. Positions stay integers
 * in text units until showGlyphs divides them by kTextUnits.
 */
#include "runtime/backends/cairo/glyph_layout.h"

#include <algorithm>
#include <cctype>

namespace er {
namespace {

bool blank(char c) { return c == ' '; }

struct Shaped {
  std::vector<PlacedGlyph> glyphs;
  std::vector<int> advances;  // per glyph
  std::vector<int> clusters;  // per glyph, byte offset into the paragraph
  int width = 0;
};

// Shapes paragraph[from, to) with the whole paragraph as context, as a run cut out of a longer one is.
Shaped shape(hb_font_t* font, const std::string& paragraph, int from, int to) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_buffer_set_language(buffer, hb_language_get_default());
  hb_buffer_set_flags(buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
  // Passing the whole paragraph with an offset makes the clusters byte offsets into the paragraph
  // rather than into the piece, which characterWidths and addLine rely on.
  hb_buffer_add_utf8(buffer, paragraph.data(), int(paragraph.size()), unsigned(from), to - from);
  hb_shape(font, buffer, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
  Shaped s;
  for (unsigned i = 0; i < n; ++i) {
    // HarfBuzz's y grows upwards and Cairo's downwards, hence the minus; the offsets move this
    // glyph only, while the pen (s.width) moves by the advance.
    s.glyphs.push_back({info[i].codepoint, s.width + pos[i].x_offset, -pos[i].y_offset});
    s.advances.push_back(pos[i].x_advance);
    s.clusters.push_back(int(info[i].cluster));
    s.width += pos[i].x_advance;
  }
  hb_buffer_destroy(buffer);
  return s;
}

// The width each character of [from, to) takes: a cluster's width shared among its characters, the
// remainder to its first.
std::vector<int> characterWidths(const Shaped& s, const std::string& paragraph, int from, int to) {
  // Indexed by byte from `from`. The continuation bytes of a UTF-8 character keep 0, so adding up
  // bytes gives the same sum as adding up characters.
  std::vector<int> widths(size_t(to - from), 0);
  auto isStart = [&](int b) { return (static_cast<unsigned char>(paragraph[size_t(b)]) & 0xC0) != 0x80; };
  for (size_t g = 0; g < s.glyphs.size();) {
    int cluster = s.clusters[g], width = 0;
    size_t end = g;
    while (end < s.glyphs.size() && s.clusters[end] == cluster) width += s.advances[end++];
    // Left-to-right shaping gives rising clusters, so the next glyph's cluster ends this one.
    int next = end < s.glyphs.size() ? s.clusters[end] : to;
    std::vector<int> starts;
    for (int b = cluster; b < next; ++b)
      if (isStart(b)) starts.push_back(b);
    if (!starts.empty()) {
      // A ligature 1000 wide over three characters gives 334, 333, 333, so the total stays exact.
      int each = width / int(starts.size());
      for (int b : starts) widths[size_t(b - from)] = each;
      widths[size_t(starts.front() - from)] += width - each * int(starts.size());
    }
    g = end;
  }
  return widths;
}

int lineOffset(TextAlign align, int layoutWidth, int lineWidth) {
  if (align == TextAlign::Right) return layoutWidth - lineWidth;
  if (align != TextAlign::Center) return 0;
  int offset = (layoutWidth - lineWidth) / 2;
  // The test holds when neither width has a fraction of a pixel. Widths of 10240 and 7168 (10 and
  // 7 px) give 1536, 1.5 px, which is rounded to 2048, 2 px.
  if (((layoutWidth | lineWidth) & (kTextUnits - 1)) == 0)
    offset = ((offset + kTextUnits / 2) & ~(kTextUnits - 1));
  return offset;
}

void addLine(std::vector<GlyphLine>& lines, Shaped shaped, bool wrapped, const std::string& paragraph,
             int end) {
  // A line broken after a blank ends in it, but the blank takes no room.
  if (wrapped && !shaped.glyphs.empty() && end > 0 && blank(paragraph[size_t(end - 1)])) {
    size_t last = shaped.glyphs.size() - 1;
    // The blank goes only when its glyph has a cluster of its own; in a shared cluster the last
    // glyph may stand for more than the blank. After several blanks just the final one is dropped.
    if (shaped.glyphs.size() < 2 || shaped.clusters[last] != shaped.clusters[last - 1]) {
      shaped.width -= shaped.advances[last];
      shaped.glyphs.pop_back();
    }
  }
  GlyphLine line;
  line.width = shaped.width;
  line.glyphs = std::move(shaped.glyphs);
  lines.push_back(std::move(line));
}

void layOutParagraph(std::vector<GlyphLine>& lines, hb_font_t* font, const std::string& paragraph,
                     int width) {
  int length = int(paragraph.size());
  // An empty paragraph still adds a line, so an empty row in the text keeps its height.
  if (length == 0) return addLine(lines, {}, false, paragraph, 0);
  std::vector<bool> breaks = lineBreaks(paragraph);
  for (int start = 0; start < length;) {
    Shaped rest = shape(font, paragraph, start, length);
    std::vector<int> widths = characterWidths(rest, paragraph, start, length);
    // The width before a break at b, less a blank it follows.
    auto fitted = [&](int b, int before) {
      // `before` is the width of all characters from start up to b; b is at least start + 1, so b
      // - 1 stays inside the line.
      return blank(paragraph[size_t(b - 1)]) ? before - widths[size_t(b - 1 - start)] : before;
    };
    if (width < 0 || fitted(length, rest.width) <= width)
      return addLine(lines, std::move(rest), false, paragraph, length);
    // Keeps the last break that fits. With 10 units per character and a width of 55, "aa bb cc"
    // can break at 3 (20 wide) or 6 (60 less the blank, 50), so 6 is chosen and "cc" is left for
    // the next round.
    int chosen = -1, first = -1, before = 0;
    for (int b = start + 1; b < length; ++b) {
      before += widths[size_t(b - 1 - start)];
      if (!breaks[size_t(b)]) continue;
      if (first < 0) first = b;
      if (fitted(b, before) <= width) chosen = b;
    }
    // When no break fits, the first one is taken and the line sticks out, as a word is never
    // split. A chosen break lies after start, so each round moves forward.
    if (chosen < 0) chosen = first;
    if (chosen < 0) return addLine(lines, std::move(rest), false, paragraph, length);
    // Shaped anew, since glyphs at the cut may differ from those in the longer run; the line's
    // width is therefore this result's, not the sum used to choose the break.
    addLine(lines, shape(font, paragraph, start, chosen), true, paragraph, chosen);
    start = chosen;
  }
}

}  // namespace

// The rules of Unicode's line breaking that the game's Latin texts meet, as Pango applies them: a break
// after blanks; after a hyphen before a letter (not a digit: "1-2" stays whole); after "!", "?" or an
// ellipsis before a letter or digit. Never before a blank or punctuation, nor after "." "," ";" ":".
std::vector<bool> lineBreaks(const std::string& p) {
  static const std::string kEllipsis = "\u2026";
  std::vector<bool> at(p.size() + 1, false);
  // The cast matters: bytes above 127 can be negative as char, which std::isalpha does not accept.
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (size_t i = 1; i < p.size(); ++i) {
    char prev = p[i - 1], next = p[i];
    bool afterEllipsis =
        i >= kEllipsis.size() && p.compare(i - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
    // A run of blanks offers one break, after its last: "a  b" can break at 3 but not at 2.
    if (blank(prev) && !blank(next)) at[i] = true;
    if (prev == '-' && letter(next)) at[i] = true;
    if ((prev == '!' || prev == '?' || afterEllipsis) && alnum(next)) at[i] = true;
  }
  at[p.size()] = true;
  return at;
}

GlyphLayout layOutGlyphs(TextFont& font, double size, const std::string& text, int width, TextAlign align) {
  GlyphLayout layout;
  hb_font_t* shaper = font.shaper(size);
  for (size_t from = 0;;) {
    size_t end = text.find('\n', from);
    layOutParagraph(layout.lines, shaper, text.substr(from, end == std::string::npos ? end : end - from),
                    width);
    // A text ending in a newline goes round once more and gets a final empty line.
    if (end == std::string::npos) break;
    from = end + 1;
  }
  int ascent = 0, descent = 0;
  font.extents(size, ascent, descent);
  int widest = 0;
  for (const GlyphLine& line : layout.lines) widest = std::max(widest, line.width);
  int layoutWidth = width < 0 ? widest : width;
  int y = 0;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    GlyphLine& line = layout.lines[i];
    line.x = lineOffset(align, layoutWidth, line.width);
    line.baseline = y + ascent;
    if (i == 0) {
      layout.x = line.x, layout.width = line.width;
    } else {
      // The union of the lines' boxes: the right edge needs the old layout.x, so that is
      // overwritten last.
      int left = std::min(layout.x, line.x);
      layout.width = std::max(layout.x + layout.width, line.x + line.width) - left;
      layout.x = left;
    }
    y += ascent + descent;
  }
  layout.height = y;
  return layout;
}

}  // namespace er

namespace er {

void showGlyphs(cairo_t* cr, const GlyphLayout& layout, cairo_scaled_font_t* font) {
  double originX = 0, originY = 0;
  // Without a current point Cairo reports 0, 0, and the layout lands at the user-space origin.
  cairo_get_current_point(cr, &originX, &originY);
  cairo_save(cr);
  cairo_set_scaled_font(cr, font);
  std::vector<cairo_glyph_t> glyphs;
  for (const GlyphLine& line : layout.lines) {
    double lineX = originX + double(line.x) / kTextUnits,
           baseline = originY + double(line.baseline) / kTextUnits;
    glyphs.clear();
    for (const PlacedGlyph& g : line.glyphs)
      glyphs.push_back(
          {g.index, lineX + double(g.x) / kTextUnits, g.y ? baseline + double(g.y) / kTextUnits : baseline});
    if (!glyphs.empty()) cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
  }
  cairo_restore(cr);
}

}  // namespace er
