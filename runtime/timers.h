#pragma once
// The virtual clock in milliseconds with its intervals and one-shot delays.
#include <cstdint>
#include <functional>
#include <vector>

namespace er {

class Clock {
 public:
  int64_t now() const { return now_; }
  // Fires every period after now, without drift; returns a handle for cancel (never 0).
  int every(int64_t periodMs, std::function<void()> fn);
  // Fires once after delay; one-shot delays are never cancelled.
  void after(int64_t delayMs, std::function<void()> fn);
  void cancel(int handle);
  bool active(int handle) const;

  // Due time of the earliest timer, or -1 when none is set.
  int64_t nextDue() const;
  // Moves the clock to `t` (>= now) and runs the timers due exactly then, earlier-scheduled first.
  // Timers scheduled while these run wait for their own due time.
  void runDueAt(int64_t t);
  void setNow(int64_t t) { now_ = t; }

 private:
  struct Timer {
    int handle;
    int64_t due, period;  // period 0: one-shot
    uint64_t seq;         // order of scheduling, for timers due at the same time
    std::function<void()> fn;
    bool live = true;
  };
  std::vector<Timer> timers_;
  int64_t now_ = 0;
  int nextHandle_ = 1;
  uint64_t nextSeq_ = 0;
};

}  // namespace er
