#pragma once
// A short wobble of a clip, on the virtual clock: the answer of a place to something that does nothing
// there. Only the clip's x or y moves, and it always comes back to where the clip rested before the
// first wobble, however often one starts again on the way.
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <span>

#include "runtime/clip.h"

namespace er {

class Context;

// Offsets from the rest, in the clip's parent's pixels, one reached per step; the last is 0, and the
// clip is back at rest `stepMs` times the steps after the tap, exactly (steps start on the clock's
// timers, not on the frame ticks that end tweens).
struct Wobble {
  std::span<const double> offsets;
  int64_t stepMs;
  bool vertical = false;
  constexpr int64_t ms() const { return stepMs * int64_t(offsets.size()); }
};

// A wrong item: the place shakes left and right.
inline constexpr double kShakeOffsets[] = {4, -4, 3, -2, 0};
inline constexpr int64_t kShakeStepMs = 50;
inline constexpr Wobble kShake{kShakeOffsets, kShakeStepMs};
inline constexpr int64_t kShakeMs = kShake.ms();

class Shakes {
 public:
  explicit Shakes(Context& context) : ctx_(context) {}

  // `wobble` is one of the game's constants: it is read until the clip is back at rest.
  void shake(Clip& clip, const Wobble& wobble = kShake);
  bool shaking(const Clip& clip) const { return running_.count(&clip) != 0; }

 private:
  struct Running {
    std::weak_ptr<Clip> clip;
    double restX = 0, restY = 0;
    uint64_t generation = 0;  // a wobble started again owns the steps from then on
    const Wobble* wobble = nullptr;
  };
  // Step `index` of the wobble that `generation` started; a later wobble of the clip makes it nothing.
  void step(const Clip* key, uint64_t generation, size_t index);

  Context& ctx_;
  std::map<const Clip*, Running> running_;
  uint64_t generations_ = 0;
};

}  // namespace er
