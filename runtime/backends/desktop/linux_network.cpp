/*
 * Reduces the getifaddrs list to one entry per interface name and keeps the last reading, which
 * poll() compares with a fresh one to decide whether the handler runs.
 */
#include "runtime/backends/desktop/linux_network.h"

#include <net/if.h>

#include <algorithm>
#include <set>
#include <string>

namespace er {
namespace {

std::set<std::string> activeNames(const std::vector<NetworkInterface>& list) {
  std::set<std::string> names;
  for (auto& itf : list)
    if (itf.active) names.insert(itf.name);
  return names;
}

}  // namespace

std::vector<NetworkInterface> interfacesFrom(const ifaddrs* list) {
  std::vector<NetworkInterface> result;
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    // getifaddrs lists an interface once per address family; one address that is active is enough.
    auto same =
        std::find_if(result.begin(), result.end(), [&](auto& itf) { return itf.name == a->ifa_name; });
    if (same == result.end())
      result.push_back({a->ifa_name, active});
    else
      same->active = same->active || active;
  }
  return result;
}

std::vector<NetworkInterface> systemInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  auto result = interfacesFrom(list);
  freeifaddrs(list);
  return result;
}

// source_ is declared before current_, so it is already set when the first reading calls it; the
// order of the members matters.
LinuxNetwork::LinuxNetwork(Source source) : source_(std::move(source)), current_(source_()) {}

void LinuxNetwork::poll() {
  auto next = source_();
  // Only active names count: an inactive interface appearing, or the same names in another order,
  // is no change.
  bool changed = activeNames(next) != activeNames(current_);
  // Stored before the handler runs, so interfaces() called from it gives the new reading.
  current_ = std::move(next);
  if (changed && handler_) {
    auto handler = handler_;
    handler();
  }
}

}  // namespace er
