#pragma once
// Network information on Linux, from getifaddrs. The main loop calls poll() when the interfaces may have
// changed (see NetworkWatch); the change handler runs when the set of active interface names differs from
// the last reading.
#include <ifaddrs.h>

#include <functional>
#include <vector>

#include "runtime/network.h"

namespace er {

// One entry per interface name, in the order first listed; active when up and running and not loopback.
std::vector<NetworkInterface> interfacesFrom(const ifaddrs* list);
// The system's interfaces now; empty when getifaddrs fails.
std::vector<NetworkInterface> systemInterfaces();

class LinuxNetwork : public Network {
 public:
  using Source = std::function<std::vector<NetworkInterface>()>;

  // Reads the source once now; tests pass their own.
  explicit LinuxNetwork(Source source = systemInterfaces);

  bool supported() const override { return true; }
  // As of the last reading (construction or poll).
  std::vector<NetworkInterface> interfaces() const override { return current_; }
  void onChange(std::function<void()> handler) override { handler_ = std::move(handler); }

  // Reads the interfaces again and runs the change handler when the active set changed.
  void poll();

 private:
  Source source_;
  std::vector<NetworkInterface> current_;
  std::function<void()> handler_;
};

}  // namespace er
