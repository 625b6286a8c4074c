#pragma once
// Play without a pointer. Tab, Shift+Tab and the arrows move a focus through what a finger could tap now
// on the topmost open level (nothing open: the room), in reading order, the strip's controls last; Enter,
// or Space as it comes up, taps the focused thing through the stage's hit testing as a touch at that
// point would, so the input gate and whatever lies over it apply. 1 to 6 tap the strip's shown items, Page
// Up and Page Down page it. Holding Space is a single switch: the focus moves on by itself every
// kScanStepMs of game time, and letting go taps. The ring shows once a key has moved the focus, follows a
// level that opens or closes (back on a level, the focus returns to where it was there), and changes
// nothing of the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/focus_ring.h"
#include "runtime/keys.h"
#include "runtime/tappable.h"

namespace er {

class Context;

constexpr int64_t kScanStepMs = 1200;

class KeyPlay {
 public:
  explicit KeyPlay(Context& ctx);

  void key(const KeyPress& press);
  // Moves the focus and its ring after what changed since the last call: the focused thing moved, was
  // covered or left, a level opened or closed. Every host calls it after each step of the clock; it
  // does nothing until a key has moved the focus.
  void follow();

  // A held switch stops scanning without a tap: the app left the front, and its release may never come.
  void dropScan();

  // What the focus goes through now, in order: the level's controls, then the strip's.
  std::vector<Tappable> order() const;
  // Null when nothing is focused.
  Clip* focused() const { return focused_.lock().get(); }

  // Told the newly focused clip (null: none) each time the focus moves, to say what it is.
  std::function<void(const Clip*)> onFocusChange;

 private:
  struct Level {
    std::string name;
    std::weak_ptr<Clip> holder;  // what the level draws; the root when nothing is open
  };
  Level currentLevel() const;
  void step(int by);
  void focus(Clip* clip, int index);
  void tapFocused();
  void tapStripItem(int n);
  void page(bool onward);
  void startScan();
  void stopScan();
  void showRing();
  void remember();

  Context& ctx_;
  FocusRing ring_;
  bool moved_ = false;  // a key has moved the focus: from then on it follows the game
  std::weak_ptr<Clip> focused_;
  int index_ = 0;  // the focused clip's place in the order when it was focused
  Level level_;
  // Where the focus was on levels left open beneath or closed, so coming back finds it again.
  struct Memory {
    std::weak_ptr<Clip> holder, focused;
  };
  std::vector<Memory> memories_;
  int scan_ = 0;  // the scanning interval's handle while Space is held
};

}  // namespace er
