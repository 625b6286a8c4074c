#include "tools/gallery/tap_targets.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/driver/clip_path.h"
#include "runtime/focus_ring.h"
#include "runtime/geometry.h"
#include "runtime/ink_bounds.h"
#include "runtime/render.h"

namespace er {
namespace {

constexpr double kProbeStep = 3;   // px between the points a finger's square is hit-tested at
constexpr double kReachStep = 6;   // px between the points tried when a target's centre is taken
constexpr double kSeen = 0.05;     // fainter overlay pictures are ignored
constexpr double kTouching = 0.5;  // overlaps thinner than this are anti-aliased edges meeting

bool isTarget(const Clip& c) { return c.buttonMode || c.hasListeners("press") || c.hasListeners("click"); }

bool holds(const Clip& holder, const Clip* c) {
  for (; c; c = c->parent())
    if (c == &holder) return true;
  return false;
}

// The target a pointer down at the point goes to: the hit clip or its nearest holder that is a target.
Clip* receiver(const Stage& stage, double x, double y) {
  for (Clip* c = stage.hitTest(x, y); c; c = c->parent())
    if (isTarget(*c)) return c;
  return nullptr;
}

std::string number(double v) { return std::to_string(int(std::lround(v))); }

std::string describe(const Clip& c, const Rect& r) {
  return pathOf(c) + " (" + c.className() + " at " + number(r.x) + "," + number(r.y) + " " + number(r.w) +
         "x" + number(r.h) + ")";
}

struct Found {
  TapTarget target;
  bool covered = false;  // the pointer meets an overlay picture where it would reach the target
};

class Walk {
 public:
  explicit Walk(Stage& stage) : stage_(stage), area_(stageArea(stage)) {}

  void from(Clip& c, bool game) {
    if (!c.visible) return;
    if (isTarget(c)) {
      Rect area = intersect(stage_.stageBounds(c), area_);
      if (!area.empty()) reach(c, area, game);
    }
    for (const ClipPtr& k : c.children()) from(*k, game);
  }

  std::vector<Found> found;

 private:
  // At the centre first; a target whose centre lies under another control is reached elsewhere.
  void reach(Clip& c, const Rect& area, bool game) {
    const Clip* overlay = stage_.hasOverlay() ? &stage_.overlay() : nullptr;
    bool covered = false;
    auto at = [&](double x, double y) {
      Clip* hit = stage_.hitTest(x, y);
      if (holds(c, hit)) return true;
      covered = covered || (game && overlay && holds(*overlay, hit));
      return false;
    };
    bool reached = at(area.x + area.w / 2, area.y + area.h / 2);
    for (double y = area.y + kReachStep / 2; !reached && y < area.y + area.h; y += kReachStep)
      for (double x = area.x + kReachStep / 2; !reached && x < area.x + area.w; x += kReachStep)
        reached = at(x, y);
    if (reached || covered) found.push_back({{&c, area}, !reached});
  }

  Stage& stage_;
  Rect area_;
};

std::vector<Found> findTargets(Stage& stage) {
  Walk walk(stage);
  walk.from(stage.root(), true);
  if (stage.hasOverlay()) walk.from(stage.overlay(), false);
  return walk.found;
}

struct Picture {
  const Clip* clip;
  Rect box;  // stage coordinates
};

// The boxes of what the clip and its visible descendants draw, in stage coordinates.
void pictureBoxes(const Clip& c, const Placing& outer, double alpha, std::vector<Picture>& out) {
  if (!c.visible || c.alpha * alpha < kSeen) return;
  Placing here = outer.then(c);
  for (const Shape& s : c.symbol().shapes)
    if (s.onFrame(c.currentFrame())) {
      // The shape's own box: the ink's estimate pads it for anti-aliasing and guesses a text's width.
      Rect box = here.map(s.box);
      if (!box.empty()) out.push_back({&c, box});
    }
  for (const ClipPtr& k : c.children()) pictureBoxes(*k, here, alpha * c.alpha, out);
}

// How the clip's holders place it on the stage.
Placing placingOf(const Clip& c) { return c.parent() ? placingOf(*c.parent()).then(c) : Placing{}.then(c); }

bool fillsStage(const Stage& stage, const Clip& c) {
  Rect b = stage.stageBounds(c), s = stageArea(stage);
  return b.x <= s.x && b.y <= s.y && b.x + b.w >= s.x + s.w && b.y + b.h >= s.y + s.h;
}

}  // namespace

std::vector<TapTarget> tapTargets(Stage& stage) {
  std::vector<TapTarget> out;
  for (const Found& f : findTargets(stage))
    if (!f.covered) out.push_back(f.target);
  return out;
}

std::vector<std::string> targetFaults(Stage& stage) {
  std::vector<std::string> faults;
  const Rect onStage = stageArea(stage);
  std::set<std::pair<const Clip*, const Clip*>> named;
  for (const Found& f : findTargets(stage)) {
    const TapTarget& t = f.target;
    if (f.covered || (t.area.w >= kFingerPx && t.area.h >= kFingerPx)) continue;
    double cx = t.area.x + t.area.w / 2, cy = t.area.y + t.area.h / 2;
    double w = std::max(t.area.w, kFingerPx), h = std::max(t.area.h, kFingerPx);
    Rect finger = intersect({cx - w / 2, cy - h / 2, w, h}, onStage);
    for (double y = finger.y + kProbeStep / 2; y < finger.y + finger.h; y += kProbeStep)
      for (double x = finger.x + kProbeStep / 2; x < finger.x + finger.w; x += kProbeStep) {
        Clip* other = receiver(stage, x, y);
        if (!other || holds(*other, t.clip) || holds(*t.clip, other)) continue;
        if (!named.insert({t.clip, other}).second) continue;
        faults.push_back("tap target " + describe(*t.clip, t.area) + " is smaller than " + number(kFingerPx) +
                         " x " + number(kFingerPx) + " and a finger aimed at it may land on " +
                         describe(*other, intersect(stage.stageBounds(*other), onStage)));
      }
  }
  return faults;
}

std::vector<std::string> overlayFaults(Stage& stage) {
  std::vector<std::string> faults;
  if (!stage.hasOverlay()) return faults;
  std::vector<Picture> pictures;
  for (const ClipPtr& top : stage.overlay().children())
    // The focus ring goes round a control by design.
    if (top->visible && !fillsStage(stage, *top) && !FocusRing::isRing(*top))
      pictureBoxes(*top, placingOf(stage.overlay()), 1, pictures);
  if (pictures.empty()) return faults;
  std::set<std::pair<const Clip*, const Clip*>> named;
  for (const Found& f : findTargets(stage)) {
    const TapTarget& t = f.target;
    if (holds(stage.overlay(), t.clip)) continue;  // the overlay's own controls lie on its pictures
    // Each of the control's own pictures: a holder's overall box spans gaps between its parts.
    std::vector<Picture> parts;
    const Clip* holder = t.clip->parent();
    pictureBoxes(*t.clip, holder ? placingOf(*holder) : Placing{}, 1, parts);
    for (const Picture& p : pictures)
      for (const Picture& part : parts) {
        Rect both = intersect(p.box, part.box);
        if (both.w < kTouching || both.h < kTouching || !named.insert({t.clip, p.clip}).second) continue;
        faults.push_back("overlay picture " + describe(*p.clip, p.box) + " lies over the control " +
                         describe(*t.clip, t.area));
      }
  }
  return faults;
}

}  // namespace er
