#pragma once
// The rules every picture of the symbol library obeys, whichever form it was read from (JSON or the
// packed form): each throws PictureError naming what is wrong.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "runtime/symbol.h"

namespace er {

// What is wrong with a picture, without the symbol's name (the loader adds it).
struct PictureError {
  std::string message;
};

Color parseColor(const std::string& s);  // "#rrggbb" or "#rrggbbaa"
// Frames a to b of a holder with `frames` frames.
std::pair<int, int> checkSpan(int a, int b, int frames);
// How many numbers a path with these verbs takes.
size_t pathNumbers(const std::string& verbs);
// Radius, stops in order, an invertible matrix.
void checkGradient(const Gradient& g);
// Pictures painted alike share one style: the first style of each look is kept, and given to every
// picture painted so after it. A style with a gradient is its own.
class StyleShelf {
 public:
  std::shared_ptr<const ShapeStyle> get(const ShapeStyle& style);

 private:
  std::unordered_map<std::string, std::shared_ptr<const ShapeStyle>> kept_;
};

// Gives a text its default black fill; a text takes no gradient and no stroke width is below 0. Then the
// style is the picture's (one from `shelf` when given).
void finishShape(Shape& s, ShapeStyle style, StyleShelf* shelf = nullptr);

}  // namespace er
