// Pointer input: hit testing through the pointer switches, press and click, bubbling.
#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/geometry.h"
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
  if (c.symbol().pointerBounds && !c.symbol().pointerBounds->contains(lx, ly)) return false;
  for (auto& s : c.symbol().shapes)
    if (s.onFrame(c.currentFrame()) && s.contains(lx, ly)) return true;
  return false;
}

bool outsideMask(const Clip& c, double lx, double ly) {
  return c.symbol().mask && !c.symbol().mask->contains(lx, ly);
}

bool anyVisiblePictureContains(const Clip& c, double lx, double ly) {
  if (!c.visible || outsideMask(c, lx, ly)) return false;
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
  if (outsideMask(c, lx, ly)) return nullptr;  // what the mask hides takes no pointer either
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

// The visible tree as hit() walks it, for many points: each clip with a box in its parent's coordinates
// outside which hit() finds nothing in it. A box holds what a clip's pictures can answer (its hit area,
// its symbol's pointer bounds) and its children's boxes, cut by its mask, a little larger than exact so
// that rounding never leaves out a point hit() would take. A clip whose pictures have no bounds, or one
// scaled to nothing, is not boxed.
class HitTree {
 public:
  struct Node;
  // `nodes` is scratch the caller keeps, so that a look at the tree costs no new memory.
  HitTree(const Clip& top, std::vector<Node>& nodes) : nodes_(nodes) {
    nodes_.clear();
    nodes_.push_back({&top});
    for (size_t i = 0; i < nodes_.size(); ++i) {
      nodes_[i].firstKid = uint32_t(nodes_.size());
      for (const ClipPtr& k : nodes_[i].clip->children())
        if (k->visible) nodes_.push_back({k.get()});
      nodes_[i].kids = uint32_t(nodes_.size()) - nodes_[i].firstKid;
    }
    // Children come after their holders: from the end, every child is boxed before its holder.
    for (size_t i = nodes_.size(); i-- > 0;) box(nodes_[i]);
  }

  Clip* hit(double px, double py) const { return hitAt(0, px, py); }

  struct Node {
    const Clip* clip;
    uint32_t firstKid = 0, kids = 0;
    bool bounded = false;
    // The box in the parent's coordinates, edges included; with `bounded` false, nothing is known.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

 private:
  void box(Node& n) {
    const Clip& c = *n.clip;
    const Symbol& sym = c.symbol();
    Rect own;
    bool any = false, bounded = true;
    if (sym.hitArea) unite(own, any, *sym.hitArea);
    if (sym.pointerBounds)
      unite(own, any, *sym.pointerBounds);
    else if (!sym.shapes.empty())
      bounded = false;
    for (uint32_t k = 0; k < n.kids && bounded; ++k) {
      const Node& kid = nodes_[n.firstKid + k];
      if (!kid.bounded)
        bounded = false;
      else if (kid.x0 <= kid.x1)
        unite(own, any, Rect{kid.x0, kid.y0, kid.x1 - kid.x0, kid.y1 - kid.y0});
    }
    // Nothing outside the mask takes the pointer, whatever lies under it.
    if (sym.mask && !bounded) {
      own = *sym.mask;
      any = bounded = true;
    } else if (sym.mask && any) {
      own = intersect(own, *sym.mask);
    }
    constexpr double kHuge = 1e300;
    const double sx = std::abs(c.scaleX), sy = std::abs(c.scaleY);
    if (!bounded || !(sx > 0 && sx < kHuge && sy > 0 && sy < kHuge)) return;
    n.bounded = true;
    if (!any) {
      n.x0 = n.y0 = 1, n.x1 = n.y1 = 0;  // nothing in it answers
      return;
    }
    Rect r = intoParent(c, own);
    double slack = 1e-7 * (1 + std::max(std::max(std::abs(r.x), std::abs(r.y)),
                                        std::max(std::abs(r.x + r.w), std::abs(r.y + r.h))));
    n.x0 = r.x - slack, n.y0 = r.y - slack, n.x1 = r.x + r.w + slack, n.y1 = r.y + r.h + slack;
  }

  // hit() on the node's clip, passing over the clips whose box does not hold the point.
  Clip* hitAt(size_t i, double px, double py) const {
    const Node& n = nodes_[i];
    // Outside the box (a point that is not a number is never ruled out).
    if (n.bounded && (px < n.x0 || px > n.x1 || py < n.y0 || py > n.y1)) return nullptr;
    Clip& c = const_cast<Clip&>(*n.clip);
    auto [lx, ly] = intoClip(c, px, py);
    if (outsideMask(c, lx, ly)) return nullptr;
    if (c.mouseChildren) {
      for (uint32_t k = n.kids; k-- > 0;)
        if (Clip* t = hitAt(n.firstKid + k, lx, ly)) return t;
      if (c.mouseEnabled && ownPicturesContain(c, lx, ly)) return &c;
      return nullptr;
    }
    if (c.mouseEnabled && anyVisiblePictureContains(c, lx, ly)) return &c;
    return nullptr;
  }

  std::vector<Node>& nodes_;
};

// Bounds in the coordinates of c's parent.
void boundsIn(const Clip& c, Rect& acc, bool& any) {
  if (!c.visible) return;
  Rect own;
  bool anyOwn = false;
  if (c.symbol().hitArea) unite(own, anyOwn, *c.symbol().hitArea);
  for (auto& s : c.symbol().shapes)
    if (s.onFrame(c.currentFrame())) unite(own, anyOwn, s.bounds());
  for (auto& k : c.children()) boundsIn(*k, own, anyOwn);
  if (!anyOwn) return;
  if (c.symbol().mask) own = intersect(own, *c.symbol().mask);
  unite(acc, any, intoParent(c, own));
}

}  // namespace

Clip* Stage::hitTest(double x, double y) const {
  if (overlay_)
    if (Clip* over = hit(*overlay_, x, y)) return over;
  if (!root_) return nullptr;
  return hit(*root_, x, y);
}

void Stage::hitTest(const std::vector<std::pair<double, double>>& points, std::vector<Clip*>& hits) const {
  hits.assign(points.size(), nullptr);
  thread_local std::vector<HitTree::Node> overNodes, mainNodes;
  std::optional<HitTree> over, main;
  if (overlay_ && overlay_->visible) over.emplace(*overlay_, overNodes);
  if (root_ && root_->visible) main.emplace(*root_, mainNodes);
  for (size_t i = 0; i < points.size(); ++i) {
    auto [x, y] = points[i];
    if (over) hits[i] = over->hit(x, y);
    if (!hits[i] && main) hits[i] = main->hit(x, y);
  }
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
    if (p->symbol().mask) r = intersect(r, *p->symbol().mask);
    r = intoParent(*p, r);
  }
  return r;
}

// Friend of Clip: it reads the listeners of the whole path before any of them runs.
class Dispatcher {
 public:
  // Returns whether any listener on the path was wired for the event.
  static bool dispatch(Clip& target, const std::string& event) {
    // The path and its listeners are fixed before any handler runs: handlers may change the tree, and a
    // listener wired meanwhile, even on an ancestor not reached yet, waits for the next event (a click that
    // opens a view and wires its "click anywhere to close" must not close it at once).
    struct Stop {
      ClipPtr clip;
      std::vector<Clip::Listener> listeners;
    };
    std::vector<Stop> path;
    for (Clip* c = &target; c; c = c->parent()) {
      Stop stop{c->shared_from_this(), {}};
      for (auto& l : c->listeners_)
        if (l.event == event) stop.listeners.push_back(l);
      path.push_back(std::move(stop));
    }
    bool taken = false;
    for (auto& stop : path)
      for (auto& l : stop.listeners) {  // a listener removed by an earlier one is skipped
        taken = true;
        if (stop.clip->wired(l.event, l.handler)) l.call(PointerEvent{&target, stop.clip.get()});
      }
    return taken;
  }
};

void Stage::pointerDown(double x, double y) {
  pointer_ = {x, y};
  Clip* t = hitTest(x, y);
  pressed_.reset();
  pressTaken_ = false;
  if (!t) return;
  pressed_ = t->shared_from_this();
  gameEntered();
  pressTaken_ = Dispatcher::dispatch(*t, "press");
}

void Stage::pointerUp(double x, double y) {
  pointer_ = {x, y};
  Clip* t = hitTest(x, y);
  ClipPtr down = pressed_.lock();
  pressed_.reset();
  if (!t || down.get() != t) return;
  ClipPtr target = down;  // the click's handlers may take it off the stage
  gameEntered();
  if (!Dispatcher::dispatch(*t, "click") && !pressTaken_ && unclaimedTap) unclaimedTap(*target);
}

}  // namespace er
