#pragma once
// A clip of the display tree: a timeline of numbered frames with scripts, children placed on spans of
// those frames, display properties, pointer switches and listeners. Clips are shared objects: a clip
// removed from the tree stays valid for as long as a handler, tween or timer holds it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/block_pool.h"
#include "runtime/symbol.h"

namespace er {

class Stage;
class Clip;
using ClipPtr = std::shared_ptr<Clip>;
using Children = std::vector<ClipPtr, BlockAllocator<ClipPtr>>;

// The tag of a kind of behaviour that Clip::as<T> finds: its address names T.
template <class T>
inline constexpr char kKindTag = 0;

// Game code attached to a clip class; owned by its clip, so scripts may capture `this`. Made and
// dropped with its clip on every scene entry, so its memory comes from the clips' free blocks.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  static void* operator new(std::size_t size) { return SizedBlocks::take(size); }
  static void operator delete(void* p, std::size_t size) { SizedBlocks::give(p, size); }
  // This behaviour as the kind `tag` names (&kKindTag<T>, then a T*), or null. A class that callers
  // look for (Clip::as) answers its own tag, so the game needs no run-time type information: the
  // browser build has none.
  virtual void* asKind(const void* tag) {
    (void)tag;
    return nullptr;
  }
};

struct Glow {
  Color color{1, 0.9, 0.3, 1};
  double blur = 8, strength = 2;
};

struct PointerEvent {
  Clip* target = nullptr;         // the clip the pointer hit
  Clip* currentTarget = nullptr;  // the clip whose listener runs (target or an ancestor)
};

using Script = std::function<void()>;
using Handler = std::function<void(const PointerEvent&)>;

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Stage& stage, const Symbol& symbol, std::string name);
  // A clip a placement of the library makes: named by the placement, whose name outlives it.
  Clip(Stage& stage, const Placement& placement);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& name() const { return *name_; }
  const Symbol& symbol() const { return *symbol_; }
  const std::string& className() const { return symbol_->name; }
  Stage& stage() const { return stage_; }

  // --- tree ---
  Clip* parent() const { return parent_; }
  bool onStage() const;
  const Children& children() const { return children_; }
  Clip* child(std::string_view name) const;  // null when absent
  // The children named prefix1 .. prefix<last> in one pass, indexed by their number (0 unused), at
  // least as many as there are children; null where there is none. Of two of one name the first, as child()
  // finds it.
  std::vector<Clip*> numberedChildren(std::string_view prefix, int last) const;
  // The named child; when absent, logs an error naming this symbol and returns a detached stand-in, so a
  // content error never crashes the game.
  Clip& get(std::string_view name);
  int depthOf(const Clip& c) const;   // -1 when not a child
  void setDepth(Clip& c, int depth);  // clamps to the valid range
  void addChild(ClipPtr c);           // on top; a child added by code is never removed by the timeline
  void removeChild(Clip& c);
  void removeFromParent();

  // --- timeline ---
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_->frames; }
  std::string currentLabel() const { return symbol_->labelAt(frame_); }
  bool isPlaying() const { return playing_; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void setScript(int frame, Script script);  // at most one per frame; a later one replaces the earlier

  // --- display ---
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  bool mouseEnabled = true, mouseChildren = true;
  bool buttonMode = false, tabEnabled = true;
  std::optional<Glow> glow;
  std::string text;  // the content of a text field

  // --- events: "press" (pointer down) and "click" (down and up on the same target) ---
  // Keyed by event and handler name: wiring the same handler twice adds nothing.
  void on(std::string_view event, std::string_view handler, Handler fn);
  void on(std::string_view event, std::string_view handler, std::function<void()> fn);
  void off(std::string_view event, std::string_view handler);
  bool wired(std::string_view event, std::string_view handler) const;
  bool hasListeners(const std::string& event) const;
  // Runs the listeners of the event as they stand now; listeners added meanwhile wait for the next event.
  void fire(const std::string& event, const PointerEvent& e);

  // --- behaviour ---
  // The behaviour as T, or null. T declares asKind itself (else no behaviour would ever answer its tag).
  template <class T>
  T* as() const {
    using Kind = std::remove_const_t<T>;
    static_assert(std::is_same_v<decltype(&Kind::asKind), void* (Kind::*)(const void*)>,
                  "a kind that Clip::as finds answers its own tag in asKind");
    return behaviour_ ? static_cast<T*>(behaviour_->asKind(&kKindTag<Kind>)) : nullptr;
  }
  Behaviour* behaviour() const { return behaviour_.get(); }

 private:
  friend class Stage;
  friend class FrameLifecycle;
  friend class Dispatcher;
  struct Listener {
    std::string event, handler;
    Handler fn;                  // one of the two: a handler that reads the event,
    std::function<void()> bare;  // or one that does not (kept as given, not wrapped)
    void call(const PointerEvent& e) const { fn ? fn(e) : bare(); }
  };
  void goTo(int frame, bool play);
  std::optional<int> resolve(const std::string& label) const;
  const Script* scriptOf(int frame) const;  // null when the frame has none

  Stage& stage_;
  const Symbol* symbol_;
  std::string ownName_;      // the name given by code; a placement's is the library's
  const std::string* name_;  // never changes
  size_t nameHash_;          // of the name
  uint32_t numberAt_;        // the name's trailing number, for numberedChildren
  int number_;
  Clip* parent_ = nullptr;  // valid while attached: the holder owns its children
  Children children_;
  int placement_ = -1;  // index of the placement that made this child, -1 for one added by code
  int frame_ = 1;
  bool playing_ = true;
  bool pendingFirst_ = false;  // created, frame-1 script not yet run or dropped
  // Frame -> script. Most clips with a script have one (a set-up), so that one lives in the clip and
  // only the rare further ones in a list: clips are built by the hundred on a scene entry.
  int firstScriptFrame_ = 0;  // 0: none
  Script firstScript_;
  std::vector<std::pair<int, Script>, BlockAllocator<std::pair<int, Script>>> moreScripts_;
  std::vector<Listener, BlockAllocator<Listener>> listeners_;
  std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace er
