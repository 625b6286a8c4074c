#include "shell/shakes.h"

#include <iterator>

#include "shell/ads.h"

namespace er {

void Shakes::shake(Clip& clip) {
  auto it = running_.find(&clip);
  // A clip at this address that is gone was another clip: its rest means nothing here.
  if (it != running_.end() && it->second.clip.lock().get() != &clip) {
    running_.erase(it);
    it = running_.end();
  }
  if (it == running_.end()) it = running_.emplace(&clip, Running{clip.shared_from_this(), clip.x, 0}).first;
  const uint64_t generation = it->second.generation = ++generations_;
  Stage& stage = ads_.game().stage;
  for (size_t i = 1; i <= std::size(kShakeOffsets); ++i)
    stage.setTimeout(kShakeStepMs * int64_t(i),
                     [this, key = &clip, generation, i] { step(key, generation, i); });
  step(&clip, generation, 0);
}

void Shakes::step(const Clip* key, uint64_t generation, size_t index) {
  auto it = running_.find(key);
  if (it == running_.end() || it->second.generation != generation) return;
  ClipPtr clip = it->second.clip.lock();
  if (!clip || index == std::size(kShakeOffsets)) {
    if (clip) clip->x = it->second.restX;
    running_.erase(it);
    return;
  }
  // Each step glides to its offset; the next step's tween takes x over from it.
  const double seconds = double(kShakeStepMs) / 1000;
  ads_.game().stage.tween(*clip, seconds, {.x = it->second.restX + kShakeOffsets[index]});
}

}  // namespace er
