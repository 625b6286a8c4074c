#include "runtime/backends/memory/memory_network.h"

namespace er {

void MemoryNetwork::fireChange() {
  // A copy, so a handler that subscribes anew does not destroy itself while it runs.
  if (std::function<void()> handler = handler_) handler();
}

void MemoryNetwork::setConnected(bool on) {
  if (on) {
    interfaces_ = {{"eth0", true}};
  } else {
    for (NetworkInterface& i : interfaces_) i.active = false;
  }
  fireChange();
}

}  // namespace er
