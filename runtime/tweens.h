#pragma once
// Tweens of x, y, scaleX, scaleY and alpha with the default ease-out quadratic curve.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace er {

class Clip;

struct TweenTo {
  // Initialized members keep calls like tween(c, 0.5, {.x = 100}) free of -Wextra warnings.
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{};
};

class Tweens {
 public:
  // A newer tween of a property takes that property from any older tween of the same clip; the older
  // tween keeps its other properties and still completes and calls back at its own end.
  void start(std::shared_ptr<Clip> clip, double seconds, const TweenTo& to, int64_t now,
             std::function<void()> done);
  // One step at a frame tick: every tween moves to its value at `now`; finished ones set their end
  // values, then call back (in the order they were started). Returns whether any callback ran.
  bool step(int64_t now);
  bool running(const Clip& clip) const;
  bool empty() const { return list_.empty(); }

 private:
  enum Prop { X, Y, ScaleX, ScaleY, Alpha, PropCount };
  struct Track {
    bool on = false;
    double from = 0, to = 0;
  };
  struct Tween {
    std::shared_ptr<Clip> clip;
    Track tracks[PropCount];
    int64_t start, durationMs;
    std::function<void()> done;
  };
  static double& field(Clip& c, int prop);
  std::vector<Tween> list_;
};

}  // namespace er
