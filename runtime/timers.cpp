/*
 * Keeps timers in an unsorted list and fires them as the caller moves virtual time forward. Only
 * timers due exactly at the given time run, so the caller has to stop at each nextDue() on the
 * way.
 */
#include "runtime/timers.h"

#include <algorithm>

namespace er {

int Clock::every(int64_t periodMs, std::function<void()> fn) {
  int h = nextHandle_++;
  // The period is at least 1 because 0 marks a one-shot.
  timers_.push_back(
      {h, now_ + std::max<int64_t>(periodMs, 1), std::max<int64_t>(periodMs, 1), nextSeq_++, std::move(fn)});
  return h;
}

void Clock::after(int64_t delayMs, std::function<void()> fn) {
  timers_.push_back({nextHandle_++, now_ + std::max<int64_t>(delayMs, 0), 0, nextSeq_++, std::move(fn)});
}

void Clock::cancel(int handle) {
  // Only marked here, since a callback may cancel while runDueAt() is working through the list;
  // that call erases dead timers at its end.
  for (auto& t : timers_)
    if (t.handle == handle) t.live = false;
}

bool Clock::active(int handle) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](auto& t) { return t.handle == handle && t.live; });
}

int64_t Clock::nextDue() const {
  int64_t best = -1;
  for (auto& t : timers_)
    if (t.live && (best < 0 || t.due < best)) best = t.due;
  return best;
}

void Clock::runDueAt(int64_t t) {
  now_ = t;
  // Snapshot the due set first: timers scheduled by these callbacks are later by construction.
  std::vector<std::pair<uint64_t, int>> due;
  for (auto& tm : timers_)
    if (tm.live && tm.due == t) due.emplace_back(tm.seq, tm.handle);
  std::sort(due.begin(), due.end());
  for (auto& entry : due) {
    int handle = entry.second;
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](auto& tm) { return tm.handle == handle; });
    if (it == timers_.end() || !it->live) continue;  // cancelled by an earlier callback
    std::function<void()> fn = it->fn;               // the callback may reallocate timers_
    if (it->period > 0) {
      // Rescheduled before the callback runs, so it can cancel its own timer. Counting from the
      // due time avoids drift.
      it->due += it->period;
      it->seq = nextSeq_++;
    } else {
      it->live = false;
    }
    fn();
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](auto& tm) { return !tm.live; }),
                timers_.end());
}

}  // namespace er
