// The one place that fixes the order of frame entry and of the frame tick. The game relies on this
// order (holder first, children's frame-1 scripts after, pending scripts dropped for clips a goto has
// moved or that left the stage); tests/runtime/frame_lifecycle_test.cpp proves each step.
#include "runtime/frame_lifecycle.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace er {

namespace {

// Motion between scripted frames: children with keyframes follow them on every frame of their span.
void applyKeyframes(Clip& child, const Placement& p, int frame) {
  if (p.keys.empty()) return;
  auto interpolate = [&](std::optional<double> Keyframe::*prop, double& out) {
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (auto& k : p.keys) {
      if (!(k.*prop)) continue;
      if (k.frame <= frame) before = &k;
      if (k.frame >= frame && !after) after = &k;
    }
    if (before && after && after->frame != before->frame) {
      double u = double(frame - before->frame) / double(after->frame - before->frame);
      out = *(before->*prop) + (*(after->*prop) - *(before->*prop)) * u;
    } else if (before) {
      out = *(before->*prop);
    } else if (after) {
      out = *(after->*prop);
    }
  };
  interpolate(&Keyframe::x, child.x);
  interpolate(&Keyframe::y, child.y);
  interpolate(&Keyframe::scaleX, child.scaleX);
  interpolate(&Keyframe::scaleY, child.scaleY);
  interpolate(&Keyframe::alpha, child.alpha);
}

void runScript(Clip& clip, int frame, const Script* script) {
  // A stop the authoring data puts on this frame is the first statement of the frame's script.
  const auto& stops = clip.symbol().stops;
  if (std::find(stops.begin(), stops.end(), frame) != stops.end()) clip.stop();
  if (!script || !*script) return;
  clip.stage().gameEntered();
  Script s = *script;  // the script may replace itself
  s();
}

}  // namespace

void FrameLifecycle::place(Clip& child, const Placement& p, int frame) {
  child.x = p.x, child.y = p.y, child.scaleX = p.scaleX, child.scaleY = p.scaleY, child.alpha = p.alpha;
  child.visible = p.visible;
  if (!p.text.empty()) child.text = p.text;
  if (!p.keys.empty()) applyKeyframes(child, p, frame);
}

void FrameLifecycle::enter(Clip& clip, int b) {
  int a = clip.frame_;
  if (a == b) return;
  // Held while game code runs (a behaviour's constructor in 2b, the scripts of 3 and 4), which may take
  // the clip off the stage; an entry that runs none (most gotos of a button) spares the hold.
  ClipPtr keep;
  const Symbol& sym = *clip.symbol_;

  // 1. The current frame becomes b; the clip has now left frame 1 if it was waiting there.
  clip.frame_ = b;
  clip.pendingFirst_ = false;

  // 2a. Children whose span excludes b leave; those whose span holds a and b stay as they are. The
  // leaving go on the stage's shared stack, which keeps them alive until the entry is done (scripts of
  // steps 3 and 4 may enter frames of other clips; those entries push above this one's part and pop it
  // again before they return).
  std::vector<ClipPtr>& held = clip.stage_.entryStack_;
  const size_t base = held.size();
  for (auto& c : clip.children_)
    if (c->placement_ >= 0 && !sym.placements[size_t(c->placement_)].spans(b)) held.push_back(c);
  const size_t leftEnd = held.size();
  for (size_t i = base; i < leftEnd; ++i) clip.removeChild(*held[i]);
  for (auto& c : clip.children_)
    if (c->placement_ >= 0) applyKeyframes(*c, sym.placements[size_t(c->placement_)], b);

  // 2b. Children whose span holds b but not a are created fresh with their frame-1 subtree; no script yet.
  // They wait on the same stack for step 4.
  for (size_t i = 0; i < sym.placements.size(); ++i) {
    const Placement& p = sym.placements[i];
    if (!p.spans(b) || p.spans(a)) continue;
    if (!p.symbol) continue;  // rejected when the library loaded
    if (!keep) keep = clip.shared_from_this();
    ClipPtr c = clip.stage_.build(p);
    c->placement_ = int(i);
    place(*c, p, b);
    // Depth follows placement order; children added by code stay on top.
    auto pos = std::find_if(clip.children_.begin(), clip.children_.end(),
                            [&](auto& k) { return k->placement_ < 0 || k->placement_ > int(i); });
    c->parent_ = &clip;
    clip.children_.insert(pos, c);
    clip.stage_.treeChanged();
    held.push_back(std::move(c));
  }
  const size_t freshEnd = held.size();

  // 3. The holder's script for frame b.
  const Script* script = clip.scriptOf(b);
  if (!keep && script && *script) keep = clip.shared_from_this();
  runScript(clip, b, script);

  // 4. Each new child's frame-1 script in depth order, each followed by its own new children.
  for (size_t i = leftEnd; i < freshEnd; ++i) {
    ClipPtr c = held[i];  // the stack may grow (and move) while the scripts run
    runNewHeld(*c);
  }
  held.resize(base);
}

void FrameLifecycle::runNew(Clip& clip) {
  ClipPtr keep = clip.shared_from_this();
  runNewHeld(clip);
}

void FrameLifecycle::runNewHeld(Clip& clip) {
  if (clip.pendingFirst_) {
    clip.pendingFirst_ = false;
    // Dropped when a goto already moved the clip (that goto ran its own frame's script) or when it left
    // the stage in the meantime.
    if (clip.frame_ == 1 && clip.onStage()) runScript(clip, 1, clip.scriptOf(1));
  }
  // Even when the clip's own script was dropped, children it kept from frame 1 are still pending. They
  // are walked as they stand now, from a snapshot on the stage's shared stack (one allocation for the
  // whole walk instead of one per clip); the snapshot keeps them alive.
  std::vector<ClipPtr>& snapshot = clip.stage_.newChildren_;
  size_t from = snapshot.size();
  snapshot.insert(snapshot.end(), clip.children_.begin(), clip.children_.end());
  size_t to = snapshot.size();
  for (size_t i = from; i < to; ++i) {
    Clip* k = snapshot[i].get();  // nested walks push above `to`, so index i stays put
    if (k->parent_ == &clip) runNewHeld(*k);
  }
  snapshot.resize(from);
}

void FrameLifecycle::tick(Stage& stage) {
  // 1. Tween steps.
  if (stage.tweens_.step(stage.now())) stage.gameEntered();
  if (!stage.root_) return;
  // 2. Every playing clip on stage advances one frame, over the tree as it stood at the tick's start.
  advancePlaying(stage);
  // 3. The frame boundary: every script of this tick has run and nothing is half done, so an observer
  // sees a consistent world here.
  stage.frameEndWaiting_ = stage.frameEnd && stage.frameEnd();
}

bool FrameLifecycle::entryIsQuiet(const Clip& clip, int b) {
  const Script* script = clip.scriptOf(b);
  if (script && *script) return false;
  const int a = clip.frame_;
  for (const Placement& p : clip.symbol_->placements)
    if (p.spans(a) != p.spans(b)) return false;
  return true;
}

void FrameLifecycle::advancePlaying(Stage& stage) {
  // A one-frame clip never re-enters its frame by playing, so only clips of several frames take part.
  // Until the first entry that may run game code, they still stand as at the tick's start: they are
  // entered or passed over without a hold. From there on every one is held, since a script may remove
  // any of them.
  const std::vector<Clip*>& clips = stage.multiFrameClips();
  size_t first = 0;
  // Most ticks of a looping clip are such entries.
  for (; first < clips.size(); ++first) {
    Clip& c = *clips[first];
    if (!c.playing_) continue;
    int next = c.frame_ >= c.symbol_->frames ? 1 : c.frame_ + 1;
    if (!entryIsQuiet(c, next)) break;
    enter(c, next);
  }
  if (first == clips.size()) return;
  std::vector<ClipPtr> order = std::move(stage.tickOrder_);  // a nested tick would find it empty
  order.clear();
  for (size_t i = first; i < clips.size(); ++i) order.push_back(clips[i]->shared_from_this());
  for (auto& c : order) {
    if (!c->playing_ || !c->onStage()) continue;
    int next = c->frame_ >= c->symbol_->frames ? 1 : c->frame_ + 1;
    enter(*c, next);
  }
  order.clear();
  stage.tickOrder_ = std::move(order);
}

}  // namespace er
