#include "runtime/damage.h"

#include <cmath>
#include <cstring>

#include "runtime/fnv_hash.h"
#include "runtime/geometry.h"
#include "runtime/ink_bounds.h"
#include "runtime/rect_cover.h"
#include "runtime/render.h"

namespace er {
namespace {

using Hash = FnvHash;

// Whole units: an edge through the middle of a pixel would blend the new picture with the old there.
void damageOnWholeUnits(RectCover& cover, const Rect& r, const Rect& stage) {
  double x0 = std::floor(r.x), y0 = std::floor(r.y);
  double x1 = std::ceil(r.x + r.w), y1 = std::ceil(r.y + r.h);
  cover.add(intersect({x0, y0, x1 - x0, y1 - y0}, stage));
}

class Walk {
 public:
  Walk(std::unordered_map<const Clip*, DamageTracker::Record>& records, uint64_t call, RectCover& damage,
       const Rect& stage)
      : records_(records), call_(call), damage_(damage), stage_(stage) {}

  // `chain` hashes what above the clip decides how its pixels land: the drawing order down to it, the
  // alphas that fade it as a group, the masks that cut it.
  void visit(const Clip& c, const Placing& outer, uint64_t chain, const Rect& cut) {
    if (!drawsAnything(c)) return;
    Placing here = outer.then(c);
    Hash up{chain};
    up.number(c.alpha);
    Rect inside = cut;
    if (c.symbol().mask) {
      inside = intersect(cut, here.map(*c.symbol().mask));
      up.number(inside.x), up.number(inside.y), up.number(inside.w), up.number(inside.h);
    }
    record(c, here, up.h, cut);
    size_t index = 0;
    for (const ClipPtr& k : c.children()) {
      Hash down{up.h};
      down.word(++index);
      visit(*k, here, down.h, inside);
    }
  }

 private:
  void record(const Clip& c, const Placing& here, uint64_t chain, const Rect& cut) {
    Rect ink;
    bool any = false;
    // Which pictures show, rather than the frame's number: a timeline that runs over frames that all show
    // the same pictures changes nothing of the clip's own.
    uint64_t shown = 0, index = 0;
    for (const Shape& s : c.symbol().shapes) {
      ++index;
      if (!s.onFrame(c.currentFrame())) continue;
      shown = shown * 1099511628211ull + index;
      Rect r = shapeInk(c, s);
      if (!r.empty()) unite(ink, any, here.map(r));
    }
    // A glow is drawn by its clip around the whole subtree; a generous square of the clip's own reach
    // would miss children, so the glow's clip counts its subtree's ink.
    if (c.glow) {
      Rect b = visibleBounds(c);
      double reach = std::max(0.0, c.glow->blur) + 1;
      if (!b.empty()) unite(ink, any, here.map({b.x - reach, b.y - reach, b.w + 2 * reach, b.h + 2 * reach}));
    }
    if (!any) return;
    ink = intersect(ink, cut);
    if (ink.empty()) return;
    Hash h{chain};
    h.word(reinterpret_cast<uintptr_t>(&c.symbol()));
    h.word(shown);
    // The ink itself: a glow's follows its subtree, which the rest of the record does not show.
    h.number(ink.x), h.number(ink.y), h.number(ink.w), h.number(ink.h);
    h.number(here.tx), h.number(here.ty), h.number(here.sx), h.number(here.sy);
    h.text(c.text);
    if (c.glow) {
      const Glow& g = *c.glow;
      h.number(g.color.r), h.number(g.color.g), h.number(g.color.b), h.number(g.color.a);
      h.number(g.blur), h.number(g.strength);
    }
    auto [it, fresh] = records_.try_emplace(&c);
    DamageTracker::Record& r = it->second;
    if (fresh || r.state != h.h) {
      if (!fresh) damageOnWholeUnits(damage_, r.ink, stage_);
      damageOnWholeUnits(damage_, ink, stage_);
    }
    r = {h.h, ink, call_};
  }

  std::unordered_map<const Clip*, DamageTracker::Record>& records_;
  uint64_t call_;
  RectCover& damage_;
  Rect stage_;
};

}  // namespace

Rect Damage::bounds() const {
  if (rects.empty()) return {};
  Rect all = rects.front();
  for (const Rect& r : rects) all = boxOf(all, r);
  return all;
}

Damage DamageTracker::changed(const Stage& stage) {
  ++call_;
  Rect whole = stageArea(stage);
  RectCover cover;
  Walk walk(records_, call_, cover, whole);
  if (stage.rootPtr()) walk.visit(stage.root(), {}, 0, whole);
  // The overlay is drawn above the root; its own chain seed keeps its records apart from the root's.
  if (stage.hasOverlay()) walk.visit(const_cast<Stage&>(stage).overlay(), {}, 1, whole);
  // Clips not met this time have left the picture (or were freed: their address may come back as a new
  // clip, which then counts as changed).
  for (auto it = records_.begin(); it != records_.end();) {
    if (it->second.seen != call_) {
      damageOnWholeUnits(cover, it->second.ink, whole);
      it = records_.erase(it);
    } else {
      ++it;
    }
  }
  if (!known_) {
    known_ = true;
    return {{whole}};
  }
  return {cover.take()};
}

}  // namespace er
