#include "runtime/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/fnv_hash.h"
#include "runtime/geometry.h"
#include "runtime/ink_bounds.h"

namespace er {
namespace {

bool boundsOf(const Clip& c, Rect& out) {
  bool any = false;
  for (const Shape& s : c.symbol().shapes) {
    if (!s.onFrame(c.currentFrame())) continue;
    Rect b = s.bounds();
    if (s.style().stroke && s.kind != ShapeKind::Text) {
      double half = s.style().width / 2;
      b = {b.x - half, b.y - half, b.w + 2 * half, b.h + 2 * half};
    }
    unite(out, any, b);
  }
  for (const ClipPtr& k : c.children()) {
    Rect kb;
    if (drawsAnything(*k) && boundsOf(*k, kb)) unite(out, any, intoParent(*k, kb));
  }
  return any;
}

// What one drawn clip and its subtree can paint, in its own coordinates, and how many drawn clips the
// subtree holds (itself included), so a walk in the same order can step over it.
struct Measured {
  Rect ink;
  bool any = false;
  size_t size = 1;
};

// Pre-order, one entry per clip that draws, as drawClip will visit them.
Rect measure(const Clip& c, std::vector<Measured>& out, bool& any) {
  size_t slot = out.size();
  out.emplace_back();
  Rect ink;
  any = false;
  for (const Shape& s : c.symbol().shapes) {
    if (!s.onFrame(c.currentFrame())) continue;
    Rect r = shapeInk(c, s);
    if (!r.empty()) unite(ink, any, r);
  }
  for (const ClipPtr& k : c.children()) {
    if (!drawsAnything(*k)) continue;
    bool kidAny = false;
    Rect kb = measure(*k, out, kidAny);
    if (kidAny) unite(ink, any, intoParent(*k, kb));
  }
  if (any && c.symbol().mask) {
    ink = intersect(ink, *c.symbol().mask);
    any = !ink.empty();
  }
  if (any && c.glow) {
    Rect b = visibleBounds(c);
    double reach = std::max(0.0, c.glow->blur) + 1;
    if (!b.empty()) unite(ink, any, {b.x - reach, b.y - reach, b.w + 2 * reach, b.h + 2 * reach});
  }
  out[slot] = {any ? ink : Rect{}, any, out.size() - slot};
  return ink;
}

bool anyGradient(const Clip& c) {
  for (const Shape& s : c.symbol().shapes) {
    const ShapeStyle& style = s.style();
    if ((style.fill && style.fill->gradient) || (style.stroke && style.stroke->gradient)) return true;
  }
  for (const ClipPtr& k : c.children())
    if (anyGradient(*k)) return true;
  return false;
}

void drawShape(const Clip& clip, const Shape& s, Canvas& canvas) {
  switch (s.kind) {
    case ShapeKind::Rect:
      canvas.rect(s.box, s.style());
      break;
    case ShapeKind::RoundRect:
      canvas.roundRect(s.box, s.radius, s.style());
      break;
    case ShapeKind::Ellipse:
      canvas.ellipse(s.box, s.style());
      break;
    case ShapeKind::Path:
      canvas.path(*s.path, s.style());
      break;
    case ShapeKind::Text: {
      const std::string& content = s.field ? clip.text : s.text();
      if (content.empty()) break;
      TextStyle style{.size = s.fontSize(), .bold = s.bold(), .align = s.align(), .wrap = s.field};
      canvas.text(content, s.box, style, s.style().fill->color);
      break;
    }
  }
}

using Hasher = FnvHash;

void fingerprint(const Clip& c, Hasher& hash) {
  if (!drawsAnything(c)) {
    hash.word(0x9e3779b97f4a7c15ull);  // a hidden clip counts only as "hidden here"
    return;
  }
  hash.word(reinterpret_cast<uintptr_t>(&c.symbol()));
  hash.number(c.x), hash.number(c.y), hash.number(c.scaleX), hash.number(c.scaleY), hash.number(c.alpha);
  hash.word(static_cast<uint64_t>(c.currentFrame()));
  hash.text(c.text);
  if (c.glow) {
    const Glow& g = *c.glow;
    hash.number(g.color.r), hash.number(g.color.g), hash.number(g.color.b), hash.number(g.color.a);
    hash.number(g.blur), hash.number(g.strength);
  } else {
    hash.word(0);
  }
  hash.word(c.children().size());
  for (const ClipPtr& k : c.children()) fingerprint(*k, hash);
}

}  // namespace

Rect visibleBounds(const Clip& clip) {
  Rect r;
  return boundsOf(clip, r) ? r : Rect{};
}

namespace {

// At the top of a walk: the holder's pictures and its first `restored` children are already on the
// target (a kept layer put back); after its first `keepAfter` children, with `key`, the target is kept.
struct LayerPlan {
  size_t restored = 0;
  size_t keepAfter = 0;
  uint64_t key = 0;
};

// Draws what of a measured tree can reach `area` (stage coordinates); clips and pictures wholly outside
// are stepped over (parked strip icons, a menu waiting above the stage).
class CullingWalk {
 public:
  CullingWalk(Canvas& canvas, const Rect& area, const std::vector<Measured>& measured)
      : canvas_(canvas), area_(area), measured_(measured) {}

  void draw(const Clip& clip, const Placing& outer, const LayerPlan* plan = nullptr) {
    if (!drawsAnything(clip)) return;  // measure() gave it no entry
    const Measured& m = measured_[next_];
    Placing here = outer.then(clip);
    if (!m.any || !overlaps(here.map(m.ink), area_)) {
      next_ += m.size;
      return;
    }
    ++next_;
    canvas_.save();
    if (clip.x != 0 || clip.y != 0) canvas_.translate(clip.x, clip.y);
    if (clip.scaleX != 1 || clip.scaleY != 1) canvas_.scale(clip.scaleX, clip.scaleY);
    // A small subtree fading over much of the target (a veil) is drawn once per band the canvas asks
    // for; a large one once, whatever its group costs. A gradient is left whole: where its colours fall
    // depends on where the group begins, by a rounding.
    int bands = clip.alpha < 1 && !plan && m.size <= kBandedClips && !anyGradient(clip)
                    ? canvas_.alphaBands(clip.alpha, m.ink)
                    : 1;
    if (bands <= 1) {
      if (clip.alpha < 1) canvas_.multiplyAlphaWithin(clip.alpha, m.ink);
      drawOwn(clip, here, plan);
    } else {
      size_t first = next_;
      for (int band = 0; band < bands; ++band) {
        next_ = first;
        canvas_.save();
        canvas_.multiplyAlphaWithinBand(clip.alpha, m.ink, band, bands);
        drawOwn(clip, here, plan);
        canvas_.restore();
      }
    }
    canvas_.restore();
  }

 private:
  static constexpr size_t kBandedClips = 4;

  // The clip's glow, mask, pictures and children, its transform and alpha applied.
  void drawOwn(const Clip& clip, const Placing& here, const LayerPlan* plan) {
    if (clip.glow) {
      Rect b = visibleBounds(clip);
      if (!b.empty()) canvas_.glow(b, clip.glow->color, clip.glow->blur, clip.glow->strength);
    }
    if (clip.symbol().mask) canvas_.clipRect(*clip.symbol().mask);
    if (!plan || plan->restored == 0) {
      for (const Shape& s : clip.symbol().shapes) {
        if (!s.onFrame(clip.currentFrame())) continue;
        Rect ink = shapeInk(clip, s);
        if (!ink.empty() && overlaps(here.map(ink), area_)) drawShape(clip, s, canvas_);
      }
    }
    const auto& children = clip.children();
    for (size_t i = 0; i < children.size(); ++i) {
      const Clip& k = *children[i];
      if (plan && i < plan->restored) {
        if (drawsAnything(k)) next_ += measured_[next_].size;
        continue;
      }
      draw(k, here);
      if (plan && i + 1 == plan->keepAfter) canvas_.keepLayer(plan->key);
    }
  }

  Canvas& canvas_;
  Rect area_;
  const std::vector<Measured>& measured_;
  size_t next_ = 0;
};

void drawCulled(const Clip& clip, Canvas& canvas, const Rect& area, const Placing& outer,
                const LayerPlan* plan = nullptr) {
  if (!drawsAnything(clip)) return;
  std::vector<Measured> measured;
  measured.reserve(1024);
  bool any = false;
  measure(clip, measured, any);
  CullingWalk(canvas, area, measured).draw(clip, outer, plan);
}

// The root drawn with a kept layer where the canvas keeps one. The layer is the black ground, the root's
// pictures and its leading children that looked the same on the last frame drawn: prefix[i] hashes the
// root and its first i children, so one equal hash stands for the whole run. A whole frame keeps the
// longest such run; any frame whose kept run still hashes the same starts from it instead of drawing it.
void drawRoot(const Clip& root, Canvas& canvas, const Rect& area, bool whole) {
  std::vector<uint64_t>* memory = canvas.layerMemory();
  bool plain = root.x == 0 && root.y == 0 && root.scaleX == 1 && root.scaleY == 1 && root.alpha >= 1 &&
               !root.glow && !root.symbol().mask && drawsAnything(root);
  if (!memory || !plain) {
    if (whole) canvas.clear(Color{0, 0, 0, 1});
    drawCulled(root, canvas, area, {});
    return;
  }
  // The memory holds the last frame's prefix hashes, then the kept run's length and hash.
  std::vector<uint64_t>& last = *memory;
  size_t keptRun = 0;
  uint64_t keptKey = 0;
  if (last.size() >= 2) {
    keptRun = size_t(last[last.size() - 2]), keptKey = last.back();
    last.resize(last.size() - 2);
  }
  const auto& children = root.children();
  std::vector<uint64_t> prefix;
  prefix.reserve(children.size() + 1);
  Hasher hash;
  hash.word(reinterpret_cast<uintptr_t>(&root.symbol()));
  hash.word(static_cast<uint64_t>(root.currentFrame()));
  hash.text(root.text);
  prefix.push_back(hash.h);
  for (const ClipPtr& k : children) fingerprint(*k, hash), prefix.push_back(hash.h);

  // How many leading children look as they did on the last frame.
  size_t unchanged = 0;
  while (unchanged + 1 < prefix.size() && unchanged + 1 < last.size() &&
         prefix[unchanged + 1] == last[unchanged + 1])
    ++unchanged;
  LayerPlan plan;
  if (keptRun >= 1 && keptRun < prefix.size() && prefix[keptRun] == keptKey &&
      canvas.restoreLayer(keptKey, area)) {
    plan.restored = keptRun;
  } else {
    keptRun = 0, keptKey = 0;
    if (whole) canvas.clear(Color{0, 0, 0, 1});
  }
  // A whole frame keeps a longer layer when more has come to rest (after a clock's tick, say).
  if (whole && unchanged > keptRun)
    plan.keepAfter = unchanged, plan.key = prefix[unchanged], keptRun = unchanged,
    keptKey = prefix[unchanged];
  drawCulled(root, canvas, area, {}, &plan);
  last = std::move(prefix);
  last.push_back(keptRun);
  last.push_back(keptKey);
}

}  // namespace

void drawClip(const Clip& clip, Canvas& canvas) {
  // Nothing is known here of where the canvas's coordinates lie: nothing is culled.
  constexpr double kEverywhere = 1e300;
  drawCulled(clip, canvas, {-kEverywhere / 2, -kEverywhere / 2, kEverywhere, kEverywhere}, {});
}

Rect stageArea(const Stage& stage) {
  return {0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
}

void drawStage(const Stage& stage, Canvas& canvas) {
  if (stage.rootPtr())
    drawRoot(stage.root(), canvas, stageArea(stage), true);
  else
    canvas.clear(Color{0, 0, 0, 1});
  if (stage.hasOverlay()) drawCulled(const_cast<Stage&>(stage).overlay(), canvas, stageArea(stage), {});
}

void drawStageArea(const Stage& stage, Canvas& canvas, const Rect& area) {
  Rect inside = intersect(area, stageArea(stage));
  if (inside.empty()) return;
  if (stage.rootPtr()) drawRoot(stage.root(), canvas, inside, false);
  if (stage.hasOverlay()) drawCulled(const_cast<Stage&>(stage).overlay(), canvas, inside, {});
}

uint64_t stageFingerprint(const Stage& stage) {
  Hasher hash;
  if (stage.rootPtr()) fingerprint(stage.root(), hash);
  if (stage.hasOverlay()) fingerprint(const_cast<Stage&>(stage).overlay(), hash);
  return hash.h;
}

}  // namespace er
