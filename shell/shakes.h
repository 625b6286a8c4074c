#pragma once
// A short left-right shake of a clip, on the virtual clock: the answer of a place to something that does
// nothing there. Only the clip's x moves, and it always comes back to where the clip rested before the
// first shake, however often a shake starts again on the way.
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>

#include "runtime/clip.h"

namespace er {

class Ads;

// Offsets from the rest, in the clip's parent's pixels, one reached per step of kShakeStepMs; the
// clip is back at rest kShakeMs after the tap, exactly (steps start on the clock's timers, not on the
// frame ticks that end tweens).
inline constexpr double kShakeOffsets[] = {4, -4, 3, -2, 0};
inline constexpr int64_t kShakeStepMs = 50;
inline constexpr int64_t kShakeMs = kShakeStepMs * int64_t(std::size(kShakeOffsets));

class Shakes {
 public:
  explicit Shakes(Ads& ads) : ads_(ads) {}

  void shake(Clip& clip);
  bool shaking(const Clip& clip) const { return running_.count(&clip) != 0; }

 private:
  struct Running {
    std::weak_ptr<Clip> clip;
    double restX = 0;
    uint64_t generation = 0;  // a shake started again owns the steps from then on
  };
  // Step `index` of the shake that `generation` started; a later shake of the clip makes it nothing.
  void step(const Clip* key, uint64_t generation, size_t index);

  Ads& ads_;
  std::map<const Clip*, Running> running_;
  uint64_t generations_ = 0;
};

}  // namespace er
