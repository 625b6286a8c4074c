#include "runtime/tappable.h"

#include <algorithm>
#include <string>

#include "runtime/geometry.h"

namespace er {

namespace {

const std::string kPress = "press", kClick = "click";

bool shown(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

// Whether a tap at the point goes to the clip's own listeners first: the hit is the clip or lies in it
// with nothing answering taps on the way up.
bool reachesAt(const Stage& stage, const Clip& clip, double x, double y) {
  for (const Clip* c = stage.hitTest(x, y); c; c = c->parent()) {
    if (c == &clip) return true;
    if (answersTaps(*c)) return false;
  }
  return false;
}

void collect(const Stage& stage, Clip& c, const Clip* leaveOut, std::vector<Tappable>& out) {
  if (&c == leaveOut || !c.visible) return;
  if (answersTaps(c))
    if (std::optional<Tappable> t = reach(stage, c)) out.push_back(*t);
  for (const ClipPtr& child : c.children()) collect(stage, *child, leaveOut, out);
}

}  // namespace

bool answersTaps(const Clip& clip) { return clip.hasListeners(kPress) || clip.hasListeners(kClick); }

std::optional<Tappable> reach(const Stage& stage, Clip& clip) {
  if (!shown(clip)) return std::nullopt;
  Rect onStage{0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
  Rect area = intersect(stage.stageBounds(clip), onStage);
  if (area.empty()) return std::nullopt;
  auto at = [&](double fx, double fy) -> std::optional<Tappable> {
    double x = area.x + area.w * fx, y = area.y + area.h * fy;
    if (!reachesAt(stage, clip, x, y)) return std::nullopt;
    return Tappable{&clip, x, y, area};
  };
  if (auto centre = at(0.5, 0.5)) return centre;
  constexpr int kGrid = 5;
  for (int row = 0; row < kGrid; ++row)
    for (int col = 0; col < kGrid; ++col)
      if (auto t = at((col + 0.5) / kGrid, (row + 0.5) / kGrid)) return t;
  return std::nullopt;
}

std::vector<Tappable> tappablesIn(const Stage& stage, Clip& scope, const Clip* leaveOut) {
  std::vector<Tappable> out;
  collect(stage, scope, leaveOut, out);
  toReadingOrder(out);
  return out;
}

namespace {

// Orders by the centre across (x) or down (y): one comparison type, so one sort in the program.
struct ByCentre {
  bool across;
  double centre(const Tappable& t) const {
    return across ? t.area.x + t.area.w / 2 : t.area.y + t.area.h / 2;
  }
  bool operator()(const Tappable& a, const Tappable& b) const { return centre(a) < centre(b); }
};

}  // namespace

void toReadingOrder(std::vector<Tappable>& order) {
  const ByCentre down{false};
  // Stable, so clips of one place keep their order in the tree.
  std::stable_sort(order.begin(), order.end(), down);
  for (size_t row = 0; row < order.size();) {
    size_t end = row + 1;
    while (end < order.size() && down.centre(order[end]) - down.centre(order[row]) < kRowSlack) ++end;
    std::stable_sort(order.begin() + long(row), order.begin() + long(end), ByCentre{true});
    row = end;
  }
}

bool tapThrough(Stage& stage, Clip& clip) {
  std::optional<Tappable> t = reach(stage, clip);
  if (!t) return false;
  ClipPtr held = clip.shared_from_this();  // the tap's handlers may take it off the stage
  stage.pointerDown(t->x, t->y);
  stage.pointerUp(t->x, t->y);
  return true;
}

}  // namespace er
