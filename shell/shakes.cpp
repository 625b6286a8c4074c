#include "shell/shakes.h"

#include "shell/context.h"

namespace er {

void Shakes::shake(Clip& clip, const Wobble& wobble) {
  auto it = running_.find(&clip);
  // A clip at this address that is gone was another clip: its rest means nothing here.
  if (it != running_.end() && it->second.clip.lock().get() != &clip) {
    running_.erase(it);
    it = running_.end();
  }
  if (it == running_.end()) {
    it = running_.emplace(&clip, Running{clip.shared_from_this(), clip.x, clip.y}).first;
  } else {
    // A wobble on the other axis puts this one's axis back first.
    clip.x = it->second.restX;
    clip.y = it->second.restY;
  }
  Running& run = it->second;
  run.wobble = &wobble;
  const uint64_t generation = run.generation = ++generations_;
  Stage& stage = ctx_.game().stage;
  for (size_t i = 1; i <= wobble.offsets.size(); ++i)
    stage.setTimeout(wobble.stepMs * int64_t(i),
                     [this, key = &clip, generation, i] { step(key, generation, i); });
  step(&clip, generation, 0);
}

void Shakes::step(const Clip* key, uint64_t generation, size_t index) {
  auto it = running_.find(key);
  if (it == running_.end() || it->second.generation != generation) return;
  const Running& run = it->second;
  ClipPtr clip = run.clip.lock();
  const Wobble& wobble = *run.wobble;
  if (!clip || index == wobble.offsets.size()) {
    if (clip) {
      clip->x = run.restX;
      clip->y = run.restY;
    }
    running_.erase(it);
    return;
  }
  // Each step glides to its offset; the next step's tween takes the axis over from it.
  const double seconds = double(wobble.stepMs) / 1000;
  TweenTo to;
  if (wobble.vertical)
    to.y = run.restY + wobble.offsets[index];
  else
    to.x = run.restX + wobble.offsets[index];
  ctx_.game().stage.tween(*clip, seconds, to);
}

}  // namespace er
