#include "runtime/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/geometry.h"

namespace er {
namespace {

// A clip that cannot put a pixel on screen is skipped with its subtree: hidden, fully transparent, or
// squashed to nothing (a tween from scale 0 starts there).
bool draws(const Clip& c) {
  return c.visible && c.alpha > 0 && c.scaleX != 0 && c.scaleY != 0 && std::isfinite(c.x) &&
         std::isfinite(c.y) && std::isfinite(c.scaleX) && std::isfinite(c.scaleY);
}

bool boundsOf(const Clip& c, Rect& out) {
  bool any = false;
  for (const Shape& s : c.symbol().shapes) {
    if (!s.onFrame(c.currentFrame())) continue;
    Rect b = s.bounds();
    if (s.style.stroke && s.kind != ShapeKind::Text) {
      double half = s.style.width / 2;
      b = {b.x - half, b.y - half, b.w + 2 * half, b.h + 2 * half};
    }
    unite(out, any, b);
  }
  for (const ClipPtr& k : c.children()) {
    Rect kb;
    if (draws(*k) && boundsOf(*k, kb)) unite(out, any, intoParent(*k, kb));
  }
  return any;
}

void drawShape(const Clip& clip, const Shape& s, Canvas& canvas) {
  switch (s.kind) {
    case ShapeKind::Rect:
      canvas.rect(s.box, s.style);
      break;
    case ShapeKind::RoundRect:
      canvas.roundRect(s.box, s.radius, s.style);
      break;
    case ShapeKind::Ellipse:
      canvas.ellipse(s.box, s.style);
      break;
    case ShapeKind::Path:
      canvas.path(*s.path, s.style);
      break;
    case ShapeKind::Text: {
      const std::string& content = s.field ? clip.text : s.text;
      if (content.empty()) break;
      TextStyle style{.size = s.fontSize, .bold = s.bold, .align = s.align, .wrap = s.field};
      canvas.text(content, s.box, style, s.style.fill->color);
      break;
    }
  }
}

// FNV-1a over 64-bit words: fast, and good enough to tell one picture from the next.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void word(uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ull;
  }
  void number(double d) {
    uint64_t bits;
    if (d == 0) d = 0;  // -0 draws as 0
    std::memcpy(&bits, &d, sizeof bits);
    word(bits);
  }
  void text(const std::string& s) {
    word(s.size());
    for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
  }
};

void fingerprint(const Clip& c, Hasher& hash) {
  if (!draws(c)) {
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

void drawClip(const Clip& clip, Canvas& canvas) {
  if (!draws(clip)) return;
  canvas.save();
  if (clip.x != 0 || clip.y != 0) canvas.translate(clip.x, clip.y);
  if (clip.scaleX != 1 || clip.scaleY != 1) canvas.scale(clip.scaleX, clip.scaleY);
  if (clip.alpha < 1) canvas.multiplyAlpha(clip.alpha);
  if (clip.glow) {
    Rect b = visibleBounds(clip);
    if (!b.empty()) canvas.glow(b, clip.glow->color, clip.glow->blur, clip.glow->strength);
  }
  if (clip.symbol().mask) canvas.clipRect(*clip.symbol().mask);
  for (const Shape& s : clip.symbol().shapes)
    if (s.onFrame(clip.currentFrame())) drawShape(clip, s, canvas);
  for (const ClipPtr& k : clip.children()) drawClip(*k, canvas);
  canvas.restore();
}

void drawStage(const Stage& stage, Canvas& canvas) {
  canvas.clear(Color{0, 0, 0, 1});
  if (stage.rootPtr()) drawClip(stage.root(), canvas);
  if (stage.hasOverlay()) drawClip(const_cast<Stage&>(stage).overlay(), canvas);
}

uint64_t stageFingerprint(const Stage& stage) {
  Hasher hash;
  if (stage.rootPtr()) fingerprint(stage.root(), hash);
  if (stage.hasOverlay()) fingerprint(const_cast<Stage&>(stage).overlay(), hash);
  return hash.h;
}

}  // namespace er
