#pragma once
// When to read the network interfaces again: as soon as the kernel announces that a link or an address
// appeared, changed or went (a routing netlink socket, listened to on a thread of its own that wakes the
// main loop), or, where that socket cannot be opened, every kFallbackMs.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>

namespace er {

// True when the datagram holds a message about a link or an address; a truncated or malformed message
// ends the walk, and what came before it still counts.
bool netlinkAnnouncesChange(const void* data, size_t size);

// A routing netlink socket subscribed to links and IPv4 and IPv6 addresses; -1 when it cannot be opened.
int openRouteSocket();

class NetworkWatch {
 public:
  static constexpr int64_t kFallbackMs = 250;

  // `wake` runs on the listening thread after each announced change (it must be safe to call from any
  // thread); `openSocket` gives the socket to listen to, or -1, and the watch owns what it gives.
  explicit NetworkWatch(std::function<void()> wake, std::function<int()> openSocket = openRouteSocket);
  ~NetworkWatch();
  NetworkWatch(const NetworkWatch&) = delete;
  NetworkWatch& operator=(const NetworkWatch&) = delete;

  bool listening() const { return socket_ >= 0 && !lost_; }
  // True when the interfaces are to be read now: once after each announced change while listening, else
  // when kFallbackMs passed since the last reading (and at the first call).
  bool due(uint64_t nowMs);
  // Milliseconds until due() turns true by time alone; -1 while listening, when only a change does.
  int64_t msUntilDue(uint64_t nowMs) const;

 private:
  void listen();

  int socket_ = -1;
  int stop_ = -1;  // an eventfd that ends the listening thread
  std::function<void()> wake_;
  std::atomic<bool> changed_{false};
  std::atomic<bool> lost_{false};  // the socket failed after it opened: back to the timer
  bool polledOnce_ = false;
  uint64_t nextPoll_ = 0;
  std::thread thread_;
};

}  // namespace er
