#include "shell/top_level.h"

#include <vector>

#include "runtime/geometry.h"

namespace er {

namespace {

bool shown(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

bool within(const Clip* c, const Clip& holder) {
  for (; c; c = c->parent())
    if (c == &holder) return true;
  return false;
}

// Parents are tested before their children and siblings in list order, so the last match
// overwrites earlier ones. A hidden clip cuts off its whole branch.
void collect(Clip& c, const std::string& name, const std::function<bool(const Clip&)>& owns, Clip*& last) {
  if (!c.visible) return;
  for (const ClipPtr& child : c.children()) {
    if (child->name() == name && child->visible && child->buttonMode && owns(c)) last = child.get();
    collect(*child, name, owns, last);
  }
}

// The holders from the tree's top clip down to `c`, the top clip first.
std::vector<const Clip*> chain(const Clip& c) {
  std::vector<const Clip*> out;
  for (const Clip* p = &c; p; p = p->parent()) out.push_back(p);
  return {out.rbegin(), out.rend()};
}

size_t indexIn(const Clip& holder, const Clip& child) {
  const auto& kids = holder.children();
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == &child) return i;
  return kids.size();
}

const Clip* anchor(const OpenLevel& level) { return level.holder ? level.holder : level.control; }

void tapControl(Stage& stage, Clip* control) {
  if (!control || !shown(*control)) return;
  Rect onStage{0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
  Rect area = intersect(stage.stageBounds(*control), onStage);
  if (area.empty()) return;
  double x = area.x + area.w / 2, y = area.y + area.h / 2;
  // Only where a finger on the control would reach it: not through a closed gate or a clip above it.
  if (!within(stage.hitTest(x, y), *control)) return;
  ClipPtr held = control->shared_from_this();
  stage.pointerDown(x, y);
  stage.pointerUp(x, y);
}

// Whether `a` is drawn over `b`: the overlay over the root, a later child over an earlier one and
// everything it holds, a clip over its holder. False for the same clip and for clips off the stage.
bool drawnOver(Stage& stage, const Clip& a, const Clip& b) {
  std::vector<const Clip*> ca = chain(a), cb = chain(b);
  const Clip* overlay = stage.hasOverlay() ? &stage.overlay() : nullptr;
  const Clip* root = &stage.root();
  auto layer = [&](const Clip* top) { return top == overlay ? 1 : top == root ? 0 : -1; };
  int la = layer(ca.front()), lb = layer(cb.front());
  if (la < 0 || lb < 0) return false;
  if (la != lb) return la > lb;
  size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return false;  // a holds b, or is b
  if (i == cb.size()) return true;   // b holds a
  return indexIn(*ca[i - 1], *ca[i]) > indexIn(*ca[i - 1], *cb[i]);
}

}  // namespace

std::pair<std::string, OpenLevel> TopLevels::topLevel(Stage& stage) const {
  const std::string* top = nullptr;
  OpenLevel topLevel;
  for (const auto& [name, finder] : levels_) {
    OpenLevel level = finder(stage);
    if (!level.open) continue;
    const Clip* over = anchor(level);
    const Clip* under = top ? anchor(topLevel) : nullptr;
    if (top && !(over && under && drawnOver(stage, *over, *under))) continue;
    top = &name;
    topLevel = level;
  }
  if (!top) return {};
  return {*top, topLevel};
}

std::string TopLevels::closeTopLevel(Stage& stage) const {
  auto [name, level] = topLevel(stage);
  if (name.empty()) return "";
  tapControl(stage, level.control);
  return name;
}

Clip* topmostControl(Stage& stage, const std::string& name, const std::function<bool(const Clip&)>& owns) {
  Clip* last = nullptr;
  collect(stage.root(), name, owns, last);
  return last;
}

OpenLevel levelOf(bool open, Clip* holder, const char* control) {
  if (!open || !holder) return {};
  Clip* c = holder->child(control);
  return {true, c && c->visible ? c : nullptr, holder};
}

OpenLevel levelAt(Clip* control) {
  if (!control) return {};
  return {true, control, control->parent()};
}

}  // namespace er
