/*
 * Moves clip properties over time: start records each wanted property's current value and target,
 * and step writes the eased value straight into the clip. A tween shares ownership of its clip
 * until it has finished.
 */
#include "runtime/tweens.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip.h"

namespace er {

double& Tweens::field(Clip& c, int prop) {
  switch (prop) {
    case X:
      return c.x;
    case Y:
      return c.y;
    case ScaleX:
      return c.scaleX;
    case ScaleY:
      return c.scaleY;
    default:
      return c.alpha;
  }
}

void Tweens::start(std::shared_ptr<Clip> clip, double seconds, const TweenTo& to, int64_t now,
                   std::function<void()> done) {
  const std::optional<double>* wanted[PropCount] = {&to.x, &to.y, &to.scaleX, &to.scaleY, &to.alpha};
  // Rounded to whole milliseconds; a negative or tiny time becomes 0, which completes at the next
  // step.
  Tween t{clip, {}, now, std::max<int64_t>(0, std::llround(seconds * 1000)), std::move(done)};
  for (int p = 0; p < PropCount; ++p) {
    if (!wanted[p]->has_value()) continue;
    // The new tween is not in the list yet, so only older ones lose the track.
    for (auto& older : list_)
      if (older.clip == clip) older.tracks[p].on = false;
    t.tracks[p] = {true, field(*clip, p), **wanted[p]};
  }
  list_.push_back(std::move(t));
}

bool Tweens::step(int64_t now) {
  // Finished tweens leave the list before any callback runs, so a callback can call start without
  // invalidating the loop's iterator.
  std::vector<Tween> finished;
  for (auto it = list_.begin(); it != list_.end();) {
    double u = it->durationMs == 0 ? 1.0 : double(now - it->start) / double(it->durationMs);
    u = std::clamp(u, 0.0, 1.0);
    // Halfway in time, u = 0.5 gives 0.75 of the distance.
    double eased = u * (2 - u);  // ease-out quadratic
    for (int p = 0; p < PropCount; ++p) {
      auto& tr = it->tracks[p];
      if (tr.on) field(*it->clip, p) = u >= 1 ? tr.to : tr.from + (tr.to - tr.from) * eased;
    }
    if (u >= 1) {
      finished.push_back(std::move(*it));
      it = list_.erase(it);
    } else {
      ++it;
    }
  }
  bool called = false;
  for (auto& t : finished)
    if (t.done) {
      called = true;
      t.done();
    }
  return called;
}

bool Tweens::running(const Clip& clip) const {
  return std::any_of(list_.begin(), list_.end(), [&](auto& t) { return t.clip.get() == &clip; });
}

}  // namespace er
