// Pointer input: hit testing through the pointer switches, press and click, bubbling.
#include <algorithm>

#include "runtime/stage.h"

namespace er {

namespace {

// The point in the clip's own coordinates, given the point in its parent's.
std::pair<double, double> intoClip(const Clip& c, double px, double py) {
  double sx = c.scaleX == 0 ? 1e-9 : c.scaleX, sy = c.scaleY == 0 ? 1e-9 : c.scaleY;
  return {(px - c.x) / sx, (py - c.y) / sy};
}

bool ownPicturesContain(const Clip& c, double lx, double ly) {
  if (c.symbol().hitArea) return c.symbol().hitArea->contains(lx, ly);
  for (auto& s : c.symbol().shapes)
    if (s.onFrame(c.currentFrame()) && s.contains(lx, ly)) return true;
  return false;
}

bool anyVisiblePictureContains(const Clip& c, double lx, double ly) {
  if (!c.visible) return false;
  if (ownPicturesContain(c, lx, ly)) return true;
  for (auto& k : c.children()) {
    auto [kx, ky] = intoClip(*k, lx, ly);
    if (anyVisiblePictureContains(*k, kx, ky)) return true;
  }
  return false;
}

// lx, ly: the point in c's parent's coordinates.
Clip* hit(const Clip& cc, double px, double py) {
  Clip& c = const_cast<Clip&>(cc);
  if (!c.visible) return nullptr;  // alpha 0 still hits
  auto [lx, ly] = intoClip(c, px, py);
  if (c.mouseChildren) {
    auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (Clip* t = hit(**it, lx, ly)) return t;
    if (c.mouseEnabled && ownPicturesContain(c, lx, ly)) return &c;
    return nullptr;
  }
  // With its children switched off the clip answers for their pictures too.
  if (c.mouseEnabled && anyVisiblePictureContains(c, lx, ly)) return &c;
  return nullptr;
}

void unite(Rect& acc, bool& any, const Rect& r) {
  if (r.w < 0 || r.h < 0) return;
  if (!any) {
    acc = r, any = true;
    return;
  }
  double x0 = std::min(acc.x, r.x), y0 = std::min(acc.y, r.y);
  double x1 = std::max(acc.x + acc.w, r.x + r.w), y1 = std::max(acc.y + acc.h, r.y + r.h);
  acc = {x0, y0, x1 - x0, y1 - y0};
}

// Bounds in the coordinates of c's parent.
void boundsIn(const Clip& c, Rect& acc, bool& any) {
  if (!c.visible) return;
  auto toParent = [&](const Rect& r) { return Rect{c.x + r.x * c.scaleX, c.y + r.y * c.scaleY, r.w * c.scaleX, r.h * c.scaleY}; };
  if (c.symbol().hitArea) unite(acc, any, toParent(*c.symbol().hitArea));
  for (auto& s : c.symbol().shapes)
    if (s.onFrame(c.currentFrame())) unite(acc, any, toParent(s.bounds()));
  Rect kids;
  bool anyKid = false;
  for (auto& k : c.children()) boundsIn(*k, kids, anyKid);
  if (anyKid) unite(acc, any, toParent(kids));
}

}  // namespace

Clip* Stage::hitTest(double x, double y) const {
  if (!root_) return nullptr;
  return hit(*root_, x, y);
}

std::pair<double, double> Stage::toLocal(const Clip& clip, double x, double y) const {
  std::vector<const Clip*> chain;
  for (const Clip* c = &clip; c; c = c->parent()) chain.push_back(c);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) std::tie(x, y) = intoClip(**it, x, y);
  return {x, y};
}

Rect Stage::stageBounds(const Clip& clip) const {
  Rect r;
  bool any = false;
  boundsIn(clip, r, any);
  if (!any) return {};
  // Up the chain into stage coordinates; an invisible ancestor hides everything.
  for (const Clip* p = clip.parent(); p; p = p->parent()) {
    if (!p->visible) return {};
    r = {p->x + r.x * p->scaleX, p->y + r.y * p->scaleY, r.w * p->scaleX, r.h * p->scaleY};
  }
  return r;
}

namespace {

void dispatch(Clip& target, const std::string& event) {
  // The path is fixed before any handler runs; handlers may change the tree.
  std::vector<ClipPtr> path;
  for (Clip* c = &target; c; c = c->parent()) path.push_back(c->shared_from_this());
  for (auto& c : path) {
    if (!c->hasListeners(event)) continue;
    c->fire(event, PointerEvent{&target, c.get()});
  }
}

}  // namespace

void Stage::pointerDown(double x, double y) {
  Clip* t = hitTest(x, y);
  pressed_.reset();
  if (!t) return;
  pressed_ = t->shared_from_this();
  dispatch(*t, "press");
}

void Stage::pointerUp(double x, double y) {
  Clip* t = hitTest(x, y);
  ClipPtr down = pressed_.lock();
  pressed_.reset();
  if (t && down.get() == t) dispatch(*t, "click");
}

}  // namespace er
