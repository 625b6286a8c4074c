/*
 * Tells the main loop when to read the interfaces, using a thread that waits on a netlink socket
 * and an eventfd. The thread sets changed_ and then calls wake_; the loop takes the flag in due()
 * and sizes its sleep with msUntilDue(). Once lost_ is set, both go by the timer. polledOnce_ and
 * nextPoll_ have no lock, so these two calls belong on one thread.
 */
#include "runtime/backends/desktop/netlink_watch.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace er {

bool netlinkAnnouncesChange(const void* data, size_t size) {
  // NLMSG_NEXT walks an int-sized remainder; a datagram never comes near that bound.
  int left = static_cast<int>(size);
  for (auto* h = static_cast<const nlmsghdr*>(data); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
    switch (h->nlmsg_type) {
      case RTM_NEWLINK:
      case RTM_DELLINK:
      case RTM_NEWADDR:
      case RTM_DELADDR:
        return true;
      case NLMSG_DONE:
      case NLMSG_ERROR:
        return false;
      default:
        break;
    }
  }
  return false;
}

int openRouteSocket() {
  int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) return -1;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

NetworkWatch::NetworkWatch(std::function<void()> wake, std::function<int()> openSocket)
    : wake_(std::move(wake)) {
  socket_ = openSocket ? openSocket() : -1;
  if (socket_ < 0) return;
  stop_ = ::eventfd(0, EFD_CLOEXEC);
  if (stop_ < 0) {
    ::close(socket_);
    socket_ = -1;
    return;
  }
  // Started after both descriptors are set, because listen() reads them without a lock.
  thread_ = std::thread([this] { listen(); });
}

NetworkWatch::~NetworkWatch() {
  if (thread_.joinable()) {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(stop_, &one, sizeof one);
    // The thread still polls both descriptors, so they are closed only after it has ended.
    thread_.join();
  }
  if (socket_ >= 0) ::close(socket_);
  if (stop_ >= 0) ::close(stop_);
}

void NetworkWatch::listen() {
  alignas(nlmsghdr) char buffer[16384];
  for (;;) {
    pollfd fds[2] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents) return;
    bool change = false, ended = false;
    for (;;) {
      // Reading without blocking until the queue is empty turns a burst of announcements into one
      // wake.
      ssize_t n = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) {
        change = change || netlinkAnnouncesChange(buffer, static_cast<size_t>(n));
        continue;
      }
      if (n == 0) {  // the kernel sends no empty datagrams: the other end is gone
        ended = true;
        break;
      }
      if (errno == EINTR) continue;
      // The kernel dropped announcements it could not queue: what they said is unknown, so read again.
      if (errno == ENOBUFS) {
        change = true;
        continue;
      }
      ended = errno != EAGAIN && errno != EWOULDBLOCK;
      break;
    }
    if (change) {
      // The flag goes up before the wake; the other way round, the loop could wake, find nothing
      // due and sleep again.
      changed_ = true;
      if (wake_) wake_();
    }
    if (ended || (fds[0].revents & (POLLHUP | POLLNVAL))) break;
  }
  // The socket is gone: the interfaces are read at once, then on the timer.
  lost_ = true;
  changed_ = true;
  if (wake_) wake_();
}

bool NetworkWatch::due(uint64_t nowMs) {
  // Reads and clears in one step, so a change announced just afterwards stays set for the next
  // call.
  bool changed = changed_.exchange(false);
  // On the timer, a first call at 1000 returns true and sets nextPoll_ to 1250; a call at 1249
  // returns false, one at 1250 true.
  if (polledOnce_ && !changed && (listening() || nowMs < nextPoll_)) return false;
  polledOnce_ = true;
  nextPoll_ = nowMs + kFallbackMs;
  return true;
}

int64_t NetworkWatch::msUntilDue(uint64_t nowMs) const {
  if (!polledOnce_ || changed_) return 0;
  if (listening()) return -1;
  return nextPoll_ > nowMs ? static_cast<int64_t>(nextPoll_ - nowMs) : 0;
}

}  // namespace er
