#include "runtime/backends/desktop/netlink_watch.h"

#include <gtest/gtest.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace er {
namespace {

// A datagram of netlink messages, each a header of the given type and `payload` bytes after it.
std::vector<char> datagram(std::initializer_list<uint16_t> types, size_t payload = sizeof(ifinfomsg)) {
  std::vector<char> out;
  for (uint16_t type : types) {
    size_t at = out.size();
    out.resize(at + NLMSG_SPACE(payload));
    nlmsghdr header{};
    header.nlmsg_len = static_cast<uint32_t>(NLMSG_LENGTH(payload));
    header.nlmsg_type = type;
    std::memcpy(out.data() + at, &header, sizeof header);
  }
  return out;
}

TEST(NetlinkWatchTest, OnlyLinksAndAddressesCountAsAChange) {
  struct Case {
    const char* what;
    std::vector<char> data;
    bool change;
  } cases[] = {
      {"a link comes", datagram({RTM_NEWLINK}), true},
      {"a link goes", datagram({RTM_DELLINK}), true},
      {"an address comes", datagram({RTM_NEWADDR}, sizeof(ifaddrmsg)), true},
      {"an address goes", datagram({RTM_DELADDR}, sizeof(ifaddrmsg)), true},
      {"a route alone", datagram({RTM_NEWROUTE, RTM_DELROUTE}), false},
      {"a link after a route", datagram({RTM_NEWROUTE, RTM_NEWLINK}), true},
      {"the end of a dump first", datagram({NLMSG_DONE, RTM_NEWLINK}), false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(netlinkAnnouncesChange(c.data.data(), c.data.size()), c.change) << c.what;

  // Broken datagrams: a short header, a length past the end, a length shorter than a header.
  auto link = datagram({RTM_NEWLINK});
  EXPECT_FALSE(netlinkAnnouncesChange(link.data(), sizeof(nlmsghdr) - 1));
  EXPECT_FALSE(netlinkAnnouncesChange(link.data(), NLMSG_LENGTH(sizeof(ifinfomsg)) - 1));
  auto tiny = datagram({RTM_NEWLINK});
  reinterpret_cast<nlmsghdr*>(tiny.data())->nlmsg_len = 4;
  EXPECT_FALSE(netlinkAnnouncesChange(tiny.data(), tiny.size()));
  auto tail = datagram({RTM_NEWROUTE, RTM_NEWLINK});
  reinterpret_cast<nlmsghdr*>(tail.data() + NLMSG_SPACE(sizeof(ifinfomsg)))->nlmsg_len = 1 << 20;
  EXPECT_FALSE(netlinkAnnouncesChange(tail.data(), tail.size())) << "a route, then a message past the end";
}

TEST(NetlinkWatchTest, WithoutTheSocketTheInterfacesAreReadOnATimer) {
  int wakes = 0;
  NetworkWatch watch([&] { ++wakes; }, [] { return -1; });
  EXPECT_FALSE(watch.listening());
  EXPECT_EQ(watch.msUntilDue(1000), 0);
  EXPECT_TRUE(watch.due(1000)) << "the first call reads";
  struct Step {
    uint64_t now;
    bool due;
    int64_t until;  // msUntilDue after the call
  } steps[] = {{1000, false, 250}, {1100, false, 150}, {1249, false, 1},  {1250, true, 250},
               {1300, false, 200}, {1900, true, 250},  {1900, false, 250}};
  for (const Step& s : steps) {
    EXPECT_EQ(watch.due(s.now), s.due) << s.now;
    EXPECT_EQ(watch.msUntilDue(s.now), s.until) << s.now;
  }
  EXPECT_EQ(wakes, 0);
}

// The watch listens to one end of a packet pair (message boundaries kept, as netlink's); the test writes
// crafted announcements into the other.
TEST(NetlinkWatchTest, AnAnnouncedChangeWakesTheLoopAndIsDueOnce) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
  std::mutex m;
  std::condition_variable woke;
  int wakes = 0;
  NetworkWatch watch(
      [&] {
        std::lock_guard lock(m);
        ++wakes;
        woke.notify_all();
      },
      [&] { return pair[0]; });
  ASSERT_TRUE(watch.listening());
  EXPECT_TRUE(watch.due(0)) << "the first call reads";
  EXPECT_FALSE(watch.due(10'000)) << "time alone never makes it due";
  EXPECT_EQ(watch.msUntilDue(10'000), -1);

  auto send = [&](const std::vector<char>& d) {
    ASSERT_EQ(::send(pair[1], d.data(), d.size(), 0), ssize_t(d.size()));
  };
  auto waitFor = [&](int n) {
    std::unique_lock lock(m);
    return woke.wait_for(lock, std::chrono::seconds(30), [&] { return wakes >= n; });
  };
  // A route change is heard but wakes nobody; the link change after it does, once.
  send(datagram({RTM_NEWROUTE}));
  send(datagram({RTM_NEWLINK}));
  ASSERT_TRUE(waitFor(1));
  EXPECT_EQ(watch.msUntilDue(0), 0);
  EXPECT_TRUE(watch.due(0));
  EXPECT_FALSE(watch.due(0));
  EXPECT_EQ(watch.msUntilDue(0), -1);

  send(datagram({RTM_DELADDR}, sizeof(ifaddrmsg)));
  ASSERT_TRUE(waitFor(2));
  EXPECT_TRUE(watch.due(0));
  {
    std::lock_guard lock(m);
    EXPECT_EQ(wakes, 2);
  }

  // The other end closed: the socket tells nothing any more, so the timer takes over.
  ::close(pair[1]);
  ASSERT_TRUE(waitFor(3));
  EXPECT_FALSE(watch.listening());
  EXPECT_TRUE(watch.due(0)) << "the interfaces are read at once";
  EXPECT_FALSE(watch.due(NetworkWatch::kFallbackMs - 1));
  EXPECT_TRUE(watch.due(NetworkWatch::kFallbackMs));
}

TEST(NetlinkWatchTest, TheRealSocketOpensOrTheWatchFallsBack) {
  NetworkWatch watch([] {});
  EXPECT_TRUE(watch.due(0));
  if (watch.listening())
    EXPECT_EQ(watch.msUntilDue(5'000), -1);
  else
    EXPECT_EQ(watch.msUntilDue(0), NetworkWatch::kFallbackMs);
}

}  // namespace
}  // namespace er
