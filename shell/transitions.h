#pragma once
// The short veils that soften a change of screen and the opening or closing of a view: a full-stage dark
// clip on top of the root that fades out on the virtual clock. It takes no pointer input and never
// touches the gate or the state record, so it only ever changes what the player sees for a moment.
#include <cstdint>

#include "runtime/clip.h"

namespace er {

class Context;

inline constexpr double kTransitionSeconds = 0.2;

class Transitions {
 public:
  explicit Transitions(Context& context) : ctx_(context) {}

  // The root has entered another screen (a scene, a page).
  void screenChanged() { veil(kScreenVeilAlpha); }
  // A view, puzzle face or close-up has opened or closed over the scene.
  void viewChanged() { veil(kViewVeilAlpha); }
  // A veil is still fading.
  bool running() const;
  // Off: changes cut at once (a host that must not animate); a veil under way is cleared.
  void setEnabled(bool on);

 private:
  static constexpr double kScreenVeilAlpha = 0.8, kViewVeilAlpha = 0.45;
  void veil(double alpha);

  Context& ctx_;
  ClipPtr veil_;
  uint64_t generation_ = 0;  // a newer veil owns the hiding at the end
  int64_t startedAt_ = -1;   // when the running veil began, and how dark
  double startedWith_ = 0;
  bool enabled_ = true;
};

}  // namespace er
