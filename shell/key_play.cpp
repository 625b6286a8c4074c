/*
 * Turns key presses into focus moves and taps over what can be tapped on the topmost open level
 * and in the strip. The list is built afresh for each move, so the focus is kept as a clip plus
 * its last index. Paths that tap end in follow(), which puts the focus right after the tap has
 * changed the scene. A level's focus is remembered by its holder and restored when that level is
 * on top again.
 */
#include "shell/key_play.h"

#include <algorithm>

#include "runtime/geometry.h"
#include "shell/context.h"

namespace er {

namespace {

// Gives -1 for a clip not in the list, null included; step() and follow() rely on that.
int placeIn(const std::vector<Tappable>& order, const Clip* clip) {
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i].clip == clip) return int(i);
  return -1;
}

}  // namespace

// Runs while the Context is still being built: its strip and services are declared after this
// member, so only the stage may be used here.
KeyPlay::KeyPlay(Context& ctx) : ctx_(ctx), ring_(ctx.stage()) {}

// The holder falls back from the level's own to its control's parent, then to the root, so it is
// never null here.
KeyPlay::Level KeyPlay::currentLevel() const {
  auto [name, level] = ctx_.topLevels().topLevel(ctx_.stage());
  Clip* holder = level.holder ? level.holder : level.control ? level.control->parent() : nullptr;
  if (!holder) holder = &ctx_.root();
  return {name, holder->shared_from_this()};
}

std::vector<Tappable> KeyPlay::order() const {
  Stage& stage = ctx_.stage();
  Level level = currentLevel();
  ClipPtr scope = level.holder.lock();
  Clip* strip = ctx_.strip().stripClip();
  std::vector<Tappable> out = tappablesIn(stage, *scope, strip);
  // The strip answers on every level a finger reaches it on; under a level that covers it, nothing of it
  // is reached.
  if (strip && scope.get() != strip) {
    std::vector<Tappable> more = tappablesIn(stage, *strip);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

void KeyPlay::key(const KeyPress& press) {
  // Auto-repeat moves the focus but must not tap, page or start a scan again.
  const bool once = press.down && !press.repeat;
  switch (press.key) {
    case Key::Tab:
      if (press.down) step(press.shift ? -1 : 1);
      break;
    case Key::Right:
    case Key::Down:
      if (press.down) step(1);
      break;
    case Key::Left:
    case Key::Up:
      if (press.down) step(-1);
      break;
    case Key::Enter:
      if (once) tapFocused();
      break;
    case Key::Space:
      if (once)
        startScan();
      else if (!press.down)
        stopScan();
      break;
    case Key::PageUp:
    case Key::PageDown:
      if (once) page(press.key == Key::PageDown);
      break;
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
      if (once) tapStripItem(int(press.key) - int(Key::Digit1) + 1);
      break;
  }
}

void KeyPlay::step(int by) {
  std::vector<Tappable> now = order();
  if (now.empty()) return;
  const int n = int(now.size());
  int at = placeIn(now, focused());
  // Wraps both ways: of 5, going back from 0 gives (-1 % 5 + 5) % 5 = 4. With no place in the
  // list, forward starts at the first and back at the last.
  int next = at < 0 ? (by > 0 ? 0 : n - 1) : ((at + by) % n + n) % n;
  focus(now[size_t(next)].clip, next);
}

void KeyPlay::focus(Clip* clip, int index) {
  Clip* before = focused();
  focused_ = clip ? clip->shared_from_this() : nullptr;
  index_ = index;
  moved_ = true;
  level_ = currentLevel();
  showRing();
  if (clip != before && onFocusChange) onFocusChange(clip);
}

void KeyPlay::showRing() {
  Clip* f = focused();
  Stage& stage = ctx_.stage();
  Rect area;
  if (f && f->onStage()) {
    Rect onStage{0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
    area = intersect(stage.stageBounds(*f), onStage);
  }
  if (area.empty())
    ring_.hide();
  else
    ring_.show(area);
}

void KeyPlay::remember() {
  ClipPtr holder = level_.holder.lock();
  // Drops dead holders and this holder's older entry, so each level has one memory at most.
  std::erase_if(memories_, [&](const Memory& m) { return m.holder.expired() || m.holder.lock() == holder; });
  if (holder) memories_.push_back({holder, focused_});
}

void KeyPlay::follow() {
  // Until a key has first moved the focus, nothing is focused or ringed.
  if (!moved_) return;
  Stage& stage = ctx_.stage();
  Level now = currentLevel();
  const bool levelChanged = now.name != level_.name || now.holder.lock() != level_.holder.lock();
  Clip* f = focused();
  const bool gone = !f || !f->onStage();
  if (!levelChanged && !gone && reach(stage, *f)) return showRing();
  std::vector<Tappable> order = this->order();
  if (order.empty()) {
    // Nothing can be tapped now (the gate is closed while something moves): the focus waits.
    if (gone) return focus(nullptr, 0);
    // level_ stays as it was, so the change is still seen once something can be tapped.
    if (levelChanged) return ring_.hide();
    return showRing();
  }
  if (levelChanged) {
    // Must come before focus(), which overwrites the old level and its focus.
    remember();
    ClipPtr holder = now.holder.lock();
    for (const Memory& m : memories_) {
      if (m.holder.lock() != holder) continue;
      ClipPtr was = m.focused.lock();
      if (int at = placeIn(order, was.get()); at >= 0) return focus(was.get(), at);
    }
    return focus(order.front().clip, 0);
  }
  if (gone) return focus(order.front().clip, 0);
  // Covered or moved off (a pickup taken, the strip paged): the thing now in its place.
  int at = std::clamp(index_, 0, int(order.size()) - 1);
  focus(order[size_t(at)].clip, at);
}

void KeyPlay::tapFocused() {
  if (Clip* f = focused()) tapThrough(ctx_.stage(), *f);
  follow();
}

void KeyPlay::tapStripItem(int n) {
  Clip* strip = ctx_.strip().stripClip();
  if (!strip) return;
  int seen = 0;
  for (const Tappable& t : tappablesIn(ctx_.stage(), *strip)) {
    // Only item icons are counted, so other tappable things in the strip take no number.
    if (!ctx_.strip().isItemIcon(*t.clip) || ++seen != n) continue;
    tapThrough(ctx_.stage(), *t.clip);
    break;
  }
  follow();
}

void KeyPlay::page(bool onward) {
  if (Clip* control = ctx_.strip().pageControl(onward)) tapThrough(ctx_.stage(), *control);
  follow();
}

void KeyPlay::startScan() {
  if (scan_) return;
  // Gives a quick release something to tap before the first interval.
  if (!focused()) step(1);
  scan_ = ctx_.stage().setInterval(kScanStepMs, [this] { step(1); });
}

void KeyPlay::stopScan() {
  // A scan dropped when the app left the front must not tap on a late release.
  if (!scan_) return;
  dropScan();
  tapFocused();
}

void KeyPlay::dropScan() {
  if (scan_) ctx_.stage().clearInterval(scan_);
  scan_ = 0;
}

}  // namespace er
