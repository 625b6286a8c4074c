// The no-network notice: shown only during a game, re-checked when a game's first room shows, and its
// button quits the app after the game was saved.
#include <gtest/gtest.h>

#include "../app/driver_harness.h"

namespace er {
namespace {

using testing::kOnPlayPage;
using testing::runScript;

TEST(NetworkNotice, AGameStartedOfflineShowsTheNoticeOnceTheFirstRoomShows) {
  Driver d;
  auto r = runScript(d, std::string(kOnPlayPage) +
                            "tap play_btn\n"
                            "network off\n"
                            "expect MyVar.monVal == false\n"
                            "tap next_btn\n"
                            "expect root.label == \"main\"\n"
                            "expect MyVar.monVal == true\n"
                            "wait 2000\n"
                            "expect popUp.visible == true\n"
                            "expect tmt.timer_txt.text == \"00:00\"\n");
  EXPECT_EQ(r.exit, 0) << r.out << r.err;
}

TEST(NetworkNotice, ItsButtonQuitsTheAppAndTheGameIsSavedOnTheWayOut) {
  Driver d;
  auto r = runScript(d, std::string(kOnPlayPage) +
                            "tap play_btn\ntap next_btn\ntap Left_btn\n"
                            "network off\nwait 2000\n"
                            "tap popUp.okBtn\n");
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_TRUE(d.app()->doubles().lifecycle.exited());
  // The platform ends an exiting app the way it ends any app leaving the front: the game is saved.
  r = runScript(d, std::string("quit\nrelaunch\n") + kOnPlayPage +
                       "expect loadbtn.frame == 2\ntap loadbtn\n" + "expect root.label == \"f1\"\n");
  EXPECT_EQ(r.exit, 0) << r.out << r.err;
}

// A platform may report an empty interface list (network information momentarily unavailable): the
// last known state holds, here the connection that the check at launch found, also for the re-check
// of the game's first room.
TEST(NetworkNotice, AnEmptyInterfaceListKeepsTheConnectionFoundAtLaunch) {
  Driver d;
  ASSERT_EQ(runScript(d, kOnPlayPage).exit, 0);
  d.app()->doubles().network.setInterfaces({});
  auto r = runScript(d,
                     "expect Ads.hasWifi == true\n"
                     "tap play_btn\ntap next_btn\n"
                     "expect root.label == \"main\"\n"
                     "expect MyVar.monVal == false\n"
                     "wait 3000\n"
                     "expect popUp.visible == false\n"
                     "expect tmt.timer_txt.text == \"00:03\"\n");
  EXPECT_EQ(r.exit, 0) << r.out << r.err;
}

}  // namespace
}  // namespace er
