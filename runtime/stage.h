#pragma once
// The stage: one root clip, one virtual clock, and everything the clock drives (frame ticks, timers,
// tweens) plus pointer input. `advance` is the one step function of every host: window, browser, tests.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/clip.h"
#include "runtime/symbol.h"
#include "runtime/timers.h"
#include "runtime/tweens.h"

namespace er {

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(Clip&)>;

class Stage {
 public:
  explicit Stage(const SymbolLibrary& library);
  ~Stage();

  // Game code for a clip class, attached to every clip of that class when it is created.
  void registerBehaviour(const std::string& cls, BehaviourFactory factory);
  std::vector<std::string> behaviourClasses() const;

  // Creates the root of class `cls` and enters its frame 1. Returns false (with an error) when the
  // class is unknown.
  bool start(const std::string& cls);
  Clip& root() const { return *root_; }
  ClipPtr rootPtr() const { return root_; }
  // A layer above the root for what the host's own services draw over the game (an advertisement, a
  // prompt). Its children are on stage: drawn after the root, hit before it, played by the ticks.
  Clip& overlay();
  bool hasOverlay() const { return overlay_ != nullptr; }

  // A fresh clip with its frame-1 subtree; its scripts run once addChild puts it on stage, directly
  // or with a holder (see Clip::addChild). Null with an error when the class is unknown.
  ClipPtr create(const std::string& cls, const std::string& name);

  // --- clock ---
  int64_t now() const { return clock_.now(); }
  // Runs everything due up to and including now + ms, in time order (see frame_lifecycle.cpp). Idle
  // stretches (nothing playing, no tween) cost one step to the next due timer, however long.
  void advance(int64_t ms);
  int fps() const { return library_.fps(); }
  int64_t frameTicks() const { return ticks_; }
  // Milliseconds from now until advance() has something to do: the next timer, or the next frame tick
  // when a tick can change anything (a clip playing, a tween, the frame-end observer waiting); -1 when
  // nothing is due. A host sleeps that long, or until input comes.
  int64_t msUntilDue() const;

  // --- timers (handles are never 0) ---
  int setInterval(int64_t periodMs, std::function<void()> fn) {
    return clock_.every(periodMs, std::move(fn));
  }
  void clearInterval(int handle) { clock_.cancel(handle); }
  void setTimeout(int64_t delayMs, std::function<void()> fn) { clock_.after(delayMs, std::move(fn)); }
  Clock& clock() { return clock_; }

  // --- tweens ---
  void tween(Clip& clip, double seconds, const TweenTo& to, std::function<void()> done = {}) {
    tweens_.start(clip.shared_from_this(), seconds, to, clock_.now(), std::move(done));
  }
  bool tweening(const Clip& clip) const { return tweens_.running(clip); }

  // --- pointer input, in stage coordinates ---
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  Clip* hitTest(double x, double y) const;
  // hitTest at every point, as it stands now: hits[i] is what hitTest(points[i]) returns. The tree is
  // looked at once, each clip boxed, and each point then walks only the clips whose box holds it.
  void hitTest(const std::vector<std::pair<double, double>>& points, std::vector<Clip*>& hits) const;
  // Where the pointer last went down or up, in stage coordinates.
  std::pair<double, double> pointer() const { return pointer_; }
  // Called after a tap (a press and a click on one target) that no listener on the target's path took,
  // with that target: what the pointer touched that answers nothing. Off by default.
  std::function<void(Clip& target)> unclaimedTap;
  // The union of the clip's visible pictures and its visible descendants' in stage coordinates.
  Rect stageBounds(const Clip& clip) const;
  // Stage point -> the clip's own coordinates.
  std::pair<double, double> toLocal(const Clip& clip, double x, double y) const;

  // Called at the end of every frame tick, after every clip has entered its frame (step 3 of the tick).
  // Returns whether it waits for a later frame boundary; while it does, idle ticks are not skipped.
  std::function<bool()> frameEnd;

  // --- game code handed control ---
  // Counts every time the runtime hands control to game code: a frame script, a behaviour made, a
  // listener, a timer, a tween's end, a pointer event, a start. Whatever only game code changes (the
  // game's record) is as it was while the count stands, so a frame-end observer compares only after
  // it moved. Game code that the host calls from outside (a platform's event handler) counts itself
  // with gameEntered().
  uint64_t gameEntries() const { return gameEntries_; }
  void gameEntered() { ++gameEntries_; }

  // --- diagnostics: content errors are reported, never fatal ---
  void error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }
  std::function<void(const std::string&)> errorSink;  // default: stderr, as a content error

  const SymbolLibrary& library() const { return library_; }

 private:
  friend class Clip;
  friend class FrameLifecycle;
  // A clip with its frame-1 subtree, named by code or by the placement that makes it.
  ClipPtr build(const Symbol& symbol, const std::string& name);
  ClipPtr build(const Placement& placement);
  ClipPtr withSubtree(ClipPtr c);
  // The factory registered for the symbol's class, or null; remembered per symbol.
  const BehaviourFactory* behaviourOf(const Symbol& symbol);
  void frameTick();
  // Whether any clip on stage would change frame at the next tick.
  bool anythingPlaying() const;
  // Whether the next frame tick would change nothing but the tick count.
  bool ticksIdle() const { return !frameEndWaiting_ && tweens_.empty() && !anythingPlaying(); }
  // Every clip of several frames on stage, root's tree then the overlay's, in pre-order: the only ones a
  // tick can move. Kept between changes of the tree, which idle ticks never make.
  const std::vector<Clip*>& multiFrameClips() const;
  void treeChanged() { ++treeVersion_; }

  const SymbolLibrary& library_;
  std::map<std::string, BehaviourFactory> behaviours_;
  // The factory of each library symbol by its index (null: none), found by name once: a scene entry asks
  // for every clip it builds.
  struct KnownBehaviour {
    bool asked = false;
    const BehaviourFactory* factory = nullptr;
  };
  std::vector<KnownBehaviour> behaviourBySymbol_;
  ClipPtr root_;
  ClipPtr overlay_;
  Symbol overlaySymbol_;
  Clock clock_;
  Tweens tweens_;
  int64_t ticks_ = 0;
  bool frameEndWaiting_ = false;
  std::weak_ptr<Clip> pressed_;  // the target of the last pointer down
  bool pressTaken_ = false;      // whether a listener on its path took that press
  std::pair<double, double> pointer_{0, 0};
  std::vector<std::string> errors_;
  std::vector<ClipPtr> standIns_;     // detached clips handed out for missing children
  std::vector<ClipPtr> newChildren_;  // FrameLifecycle::runNew's snapshots, innermost walk on top
  std::vector<ClipPtr> entryStack_;   // FrameLifecycle::enter's leaving and new children, likewise
  std::vector<ClipPtr> tickOrder_;    // the tick's clips, kept for its capacity
  uint64_t treeVersion_ = 0;          // counts every change of any clip's children
  uint64_t gameEntries_ = 0;
  mutable uint64_t multiFrameVersion_ = ~uint64_t(0);
  mutable std::vector<Clip*> multiFrame_;
  Symbol empty_;
};

}  // namespace er
