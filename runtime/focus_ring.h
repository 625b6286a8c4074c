#pragma once
// The ring around what the keys have focused: drawn on the stage's overlay, above whatever the host shows
// there, and taking no pointer. It is the only thing play without a pointer draws, and it changes nothing
// of the game: no clip of the root's tree, no timer, no state.
#include <memory>

#include "runtime/stage.h"

namespace er {

class FocusRing {
 public:
  explicit FocusRing(Stage& stage) : stage_(stage) {}
  ~FocusRing();
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  // Around `area` (stage coordinates), on top of the overlay; nothing changes when it is there already.
  void show(const Rect& area);
  void hide();
  bool shown() const;

  // Whether a clip of the overlay is the ring, so that readers of the overlay's screens pass it by.
  static bool isRing(const Clip& clip);

 private:
  Stage& stage_;
  Rect around_;               // what the ring shown goes around
  std::weak_ptr<Clip> ring_;  // the overlay owns it; a weak handle, so a stage taken down first is no matter
};

}  // namespace er
