#pragma once
// Network-interface information and change events.
#include <functional>
#include <string>
#include <vector>

namespace er {

struct NetworkInterface {
  std::string name;
  bool active = false;  // up, running and not loopback
};

class Network {
 public:
  virtual ~Network() = default;
  // False where the platform offers no interface information at all.
  virtual bool supported() const = 0;
  virtual std::vector<NetworkInterface> interfaces() const = 0;
  // The handler runs on the game thread after the set of active interfaces changed; one handler.
  virtual void onChange(std::function<void()> handler) = 0;
};

}  // namespace er
