/*
 * Caches laid-out texts under a key made of everything that affects the layout. get builds the
 * key, returns a stored layout if there is one, and otherwise opens the font for the weight and
 * lays the text out.
 */
#include "runtime/backends/cairo/text_layouts.h"

#include <algorithm>

namespace er {
namespace {

TextAlign alignment(const std::string& align) {
  if (align == "center") return TextAlign::Center;
  if (align == "right") return TextAlign::Right;
  return TextAlign::Left;
}

template <class T>
void append(std::string& key, const T& v) {
  key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

TextLayouts::TextLayouts() = default;
TextLayouts::~TextLayouts() = default;

// The fonts are opened at the first text that needs them: a canvas drawing no text reads no font.
TextFont& TextLayouts::font(bool bold) {
  std::unique_ptr<TextFont>& font = bold ? bold_ : regular_;
  if (!font) font = std::make_unique<TextFont>(bold);
  return *font;
}

const LaidOutText& TextLayouts::get(const std::string& s, const TextStyle& style, int width) {
  // The fixed-size fields come first and the text last, so two different requests cannot run
  // together into one key.
  key_.clear();
  append(key_, style.size), append(key_, style.bold), append(key_, width);
  TextAlign align = alignment(style.align);
  append(key_, align);
  key_ += s;
  auto it = layouts_.find(key_);
  if (it != layouts_.end()) return it->second;
  // A full cache is emptied whole, which ends every reference get returned before.
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();

  // Sizes are stage pixels, not points.
  double size = std::max(1.0, style.size);
  TextFont& font = this->font(style.bold);
  LaidOutText text;
  text.glyphs = layOutGlyphs(font, size, s, width, align);
  text.font = font.drawn(size);
  text.x = text.glyphs.x, text.y = text.glyphs.y, text.width = text.glyphs.width,
  text.height = text.glyphs.height;
  return layouts_.emplace(key_, std::move(text)).first->second;
}

}  // namespace er
