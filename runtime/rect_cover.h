#pragma once
// A few rectangles that together cover every rectangle added to them. Each redrawn rectangle costs a walk
// of the display tree and an upload of its own, each pixel it covers a fill: a rectangle that overlaps or
// nearly touches another joins it when the box of both is not much larger than the two, and past kMost
// rectangles the pair whose box grows least joins.
#include <cstddef>
#include <utility>
#include <vector>

#include "runtime/symbol.h"

namespace er {

class RectCover {
 public:
  static constexpr size_t kMost = 8;
  // How much more than the two together a joined box may cover: a few strips along a shared edge.
  static constexpr double kSlack = 512;

  // Adds a rectangle; an empty one adds nothing.
  void add(Rect r);
  const std::vector<Rect>& rects() const { return rects_; }
  std::vector<Rect> take() { return std::move(rects_); }

 private:
  std::vector<Rect> rects_;
};

// The smallest rectangle that holds both.
Rect boxOf(const Rect& a, const Rect& b);

}  // namespace er
