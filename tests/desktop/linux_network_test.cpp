/*
 * Checks how raw interface records become a list of named interfaces, and when a change in that
 * list is reported. The first test builds a getifaddrs chain by hand for interfacesFrom. The
 * others give LinuxNetwork a reader function whose answer they change between polls. Each poll
 * replaces the stored list, but the handler runs only if the set of active names differs.
 */
#include "runtime/backends/desktop/linux_network.h"

#include <gtest/gtest.h>
#include <net/if.h>

#include <deque>

namespace er {
namespace {

// A getifaddrs result built by hand: one node per (name, flags), linked in order.
class FakeAddresses {
 public:
  // Both vectors get their full size before any pointer is taken. Nodes point into names_ and at
  // each other, so growing a vector later would leave those pointers dangling.
  FakeAddresses(std::initializer_list<std::pair<const char*, unsigned>> rows) : names_(rows.size()) {
    nodes_.resize(rows.size());
    size_t i = 0;
    for (auto& [name, flags] : rows) {
      names_[i] = name;
      // Zeroing ends the chain at the last node, whose ifa_next stays null. It also leaves
      // ifa_addr null, so interfacesFrom has only names and flags to work with.
      nodes_[i] = ifaddrs{};
      nodes_[i].ifa_name = names_[i].data();
      nodes_[i].ifa_flags = flags;
      if (i > 0) nodes_[i - 1].ifa_next = &nodes_[i];
      ++i;
    }
  }
  const ifaddrs* list() const { return nodes_.empty() ? nullptr : &nodes_[0]; }

 private:
  std::vector<std::string> names_;
  std::vector<ifaddrs> nodes_;
};

constexpr unsigned kUp = IFF_UP, kRunning = IFF_RUNNING, kLoopback = IFF_LOOPBACK;

TEST(LinuxNetworkTest, OneEntryPerInterfaceActiveOnlyWhenUpRunningAndNotLoopback) {
  FakeAddresses fake({
      {"lo", kUp | kRunning | kLoopback},
      {"eth0", kUp | kRunning},  // one node per address family
      {"eth0", kUp | kRunning},
      {"wlan0", kUp},  // up, no carrier
      {"tun0", kRunning},
      {"lo", kUp | kRunning | kLoopback},
      {"usb0", 0},
      {"usb0", kUp | kRunning},  // an address that is active is enough
  });
  auto list = interfacesFrom(fake.list());
  std::vector<std::pair<std::string, bool>> got;
  for (auto& itf : list) got.emplace_back(itf.name, itf.active);
  // Names keep the order of their first appearance. usb0 comes first with no flags and then up and
  // running, so its single entry ends up active.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{
                     {"lo", false}, {"eth0", true}, {"wlan0", false}, {"tun0", false}, {"usb0", true}}));
  EXPECT_TRUE(interfacesFrom(nullptr).empty());
}

TEST(LinuxNetworkTest, ThePollTellsTheGameOnlyWhenTheActiveSetChanged) {
  using List = std::vector<NetworkInterface>;
  struct Step {
    const char* what;
    List reading;
    bool fires;
  };
  const List eth = {{"lo", false}, {"eth0", true}};
  std::deque<Step> steps = {
      {"the same reading again", eth, false},
      {"an inactive interface appears", {{"lo", false}, {"eth0", true}, {"wlan0", false}}, false},
      {"the cable is pulled", {{"lo", false}, {"eth0", false}, {"wlan0", false}}, true},
      {"still nothing", {{"lo", false}, {"eth0", false}}, false},
      {"the wifi connects", {{"wlan0", true}, {"lo", false}}, true},
      {"the same set listed in another order", {{"lo", false}, {"wlan0", true}}, false},
      {"the wifi hands over to the cable", {{"eth0", true}}, true},
      {"a second link joins", {{"eth0", true}, {"wlan0", true}}, true},
      {"every interface is gone", {}, true},
  };
  // The starting reading has to be in place before the network is built, because the first poll is
  // already compared with it.
  List next = eth;
  LinuxNetwork network([&] { return next; });
  int fired = 0;
  network.onChange([&] { ++fired; });
  for (const Step& step : steps) {
    next = step.reading;
    int before = fired;
    network.poll();
    EXPECT_EQ(fired - before, step.fires ? 1 : 0) << step.what;
    EXPECT_EQ(network.interfaces().size(), step.reading.size())
        << step.what << ": the list is the new reading";
  }
}

TEST(LinuxNetworkTest, TheHandlerSeesTheNewReadingAndMayBeRemoved) {
  bool connected = true;
  LinuxNetwork network([&] { return std::vector<NetworkInterface>{{"eth0", connected}}; });
  // Starts as true so that false afterwards proves both that the handler ran and that it saw the
  // new list.
  bool activeSeen = true;
  network.onChange([&] { activeSeen = network.interfaces().at(0).active; });
  connected = false;
  network.poll();
  EXPECT_FALSE(activeSeen);
  network.onChange({});
  connected = true;
  network.poll();  // no handler: nothing to call, nothing to crash
  EXPECT_TRUE(network.interfaces().at(0).active);
}

}  // namespace
}  // namespace er
