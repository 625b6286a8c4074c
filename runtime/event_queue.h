#pragma once
// Events of an outside service waiting for delivery: a service queues them when they happen and hands
// them over later, between frames, never inside the call that caused them.
#include <deque>
#include <functional>

namespace er {

// Handed to the subscribed handler in order.
template <class Event>
class EventQueue {
 public:
  void subscribe(std::function<void(const Event&)> handler) { handler_ = std::move(handler); }
  void push(Event e) { pending_.push_back(std::move(e)); }
  bool empty() const { return pending_.empty(); }
  // Delivers what was queued before the call; events queued by the handlers wait for the next one.
  int deliver() {
    size_t due = pending_.size();
    for (size_t i = 0; i < due; ++i) {
      Event e = std::move(pending_.front());
      pending_.pop_front();
      if (std::function<void(const Event&)> handler = handler_) handler(e);
    }
    return static_cast<int>(due);
  }

 private:
  std::function<void(const Event&)> handler_;
  std::deque<Event> pending_;
};

}  // namespace er
