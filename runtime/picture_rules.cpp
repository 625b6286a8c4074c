/*
 * Checks the values a picture is made of and gives the picture its style. The check functions
 * stand alone and throw at the first broken rule. finishShape comes last for a picture: it
 * completes and checks the style, then takes a shared copy from the StyleShelf when there is one.
 * The shelf finds equal styles by a key made of their fields' bytes.
 */
#include "runtime/picture_rules.h"

#include <cmath>
#include <cstring>

namespace er {

namespace {

[[noreturn]] void fail(const std::string& what) { throw PictureError{what}; }

}  // namespace

Color parseColor(const std::string& s) {
  // Folds letters to lower case and assumes a hexadecimal digit, so hex may run only after the
  // checks below. "#ff8000" gives 1, 128/255, 0 and an alpha of 1.
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  auto hex = [&](size_t at) { return (digit(s[at]) * 16 + digit(s[at + 1])) / 255.0; };
  if (s.size() != 7 && s.size() != 9) fail("colour \"" + s + "\" is not #rrggbb or #rrggbbaa");
  if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    fail("colour \"" + s + "\" is not hexadecimal");
  return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0};
}

std::pair<int, int> checkSpan(int a, int b, int frames) {
  if (a < 1 || b < a || b > frames)
    fail("frames [" + std::to_string(a) + ", " + std::to_string(b) + "] outside 1.." +
         std::to_string(frames));
  return {a, b};
}

size_t pathNumbers(const std::string& verbs) {
  size_t needed = 0;
  for (char verb : verbs) {
    if (verb == 'M' || verb == 'L')
      needed += 2;
    else if (verb == 'C')
      needed += 6;
    else if (verb == 'Q')
      needed += 4;
    else if (verb != 'Z')
      fail(std::string("path verb '") + verb + "' is none of M L C Q Z");
  }
  if (verbs.empty() || verbs[0] != 'M') fail("a path begins with M");
  return needed;
}

void checkGradient(const Gradient& g) {
  if (g.kind == Gradient::Kind::Radial && g.r <= 0) fail("a radial gradient needs a radius above 0");
  if (g.stops.size() < 2) fail("a gradient needs at least two stops");
  for (size_t i = 0; i < g.stops.size(); ++i) {
    double offset = g.stops[i].offset;
    // Equal neighbouring offsets pass: 0, 0.5, 0.5, 1 is in order.
    if (offset < 0 || offset > 1 || (i > 0 && offset < g.stops[i - 1].offset))
      fail("gradient stops need offsets from 0 to 1 in order");
  }
  const auto& m = g.matrix;
  // Only the 2x2 part decides this; m[4] and m[5] don't enter the determinant.
  if (std::abs(m[0] * m[3] - m[1] * m[2]) < 1e-12) fail("a gradient's matrix cannot be inverted");
}

namespace {

// Takes one field at a time: the bytes of a whole struct could include padding, which may differ
// between equal values.
template <class T>
void append(std::string& key, const T& value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

void append(std::string& key, const std::optional<Paint>& paint) {
  append(key, bool(paint));
  if (!paint) return;
  append(key, paint->color.r), append(key, paint->color.g), append(key, paint->color.b);
  // The gradient counts by address, so equal gradients in separate objects get separate styles.
  // The kept style holds on to its gradient, so that address can't be reused while the shelf
  // lives.
  append(key, paint->color.a), append(key, paint->gradient.get());
}

}  // namespace

std::shared_ptr<const ShapeStyle> StyleShelf::get(const ShapeStyle& style) {
  std::string key;
  key.reserve(128);
  append(key, style.fill), append(key, style.stroke), append(key, style.width), append(key, style.join);
  append(key, style.cap), append(key, style.miterLimit), append(key, style.rule);
  // A new key inserts a null pointer, filled on the next line; the reference writes straight into
  // the map.
  std::shared_ptr<const ShapeStyle>& kept = kept_[key];
  if (!kept) kept = std::make_shared<const ShapeStyle>(style);
  return kept;
}

void finishShape(Shape& s, ShapeStyle style, StyleShelf* shelf) {
  if (s.kind == ShapeKind::Text) {
    if (!style.fill) style.fill = Paint{Color{0, 0, 0, 1}, nullptr};
    if (style.fill->gradient) fail("a text is filled with a colour");
  }
  // Written as a negation so that NaN fails too.
  if (!(style.width >= 0)) fail("a stroke width is not below 0");
  if (shelf)
    s.setStyle(shelf->get(style));
  else
    s.setStyle(style);
}

}  // namespace er
