#pragma once
// Network information the test or driver sets by hand; starts connected through one interface "eth0".
#include <functional>
#include <vector>

#include "runtime/network.h"

namespace er {

class MemoryNetwork : public Network {
 public:
  bool supported() const override { return supported_; }
  std::vector<NetworkInterface> interfaces() const override { return interfaces_; }
  void onChange(std::function<void()> handler) override { handler_ = std::move(handler); }

  void setSupported(bool on) { supported_ = on; }
  // Changes the list silently; call fireChange() to tell the game, as the platform would.
  void setInterfaces(std::vector<NetworkInterface> list) { interfaces_ = std::move(list); }
  // Runs the change handler, if one is subscribed.
  void fireChange();
  // Connected: one active interface "eth0"; not connected: every interface inactive. Then a change event.
  void setConnected(bool on);

 private:
  bool supported_ = true;
  std::vector<NetworkInterface> interfaces_{{"eth0", true}};
  std::function<void()> handler_;
};

}  // namespace er
