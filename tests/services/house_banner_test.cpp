// The house's banner at both sizes, placed as the house places it over an open view: it lies over no
// control (the view's back button, the strip's page buttons, the menu) and its words read at phone size.
#include <gtest/gtest.h>

#include <string>

#include "../app/driver_harness.h"
#include "services/house/house_ads.h"
#include "tools/gallery/tap_targets.h"
#include "tools/gallery/text_overlap.h"

namespace er::testing {
namespace {

TEST(HouseBanner, EitherSizeLeavesEveryControlOfAnOpenViewFreeAndReadsAtPhoneSize) {
  for (bool standard : {false, true}) {
    SCOPED_TRACE(standard ? "standard" : "smart");
    Driver driver;
    ASSERT_EQ(runScript(driver, std::string(kInFirstRoom) +
                                    "tap board.d14\nwait 1000\nexpect board.m14.Down_btn.onstage == true\n")
                  .exit,
              0);
    Stage& stage = driver.app()->session().stage();
    ClipPtr banner = stage.create(houseBannerClass(standard), "banner");
    ASSERT_NE(banner, nullptr);
    placeHouseBanner(*banner, standard);
    stage.overlay().addChild(banner);
    EXPECT_EQ(overlayFaults(stage), std::vector<std::string>{});
    for (const std::string& f : textFaults(stage)) EXPECT_EQ(f.find("(HouseBanner"), std::string::npos) << f;
    ScriptRun back =
        runScript(driver, "tap board.m14.Down_btn\nwait 1000\nexpect board.m14.Down_btn.onstage == false\n");
    EXPECT_EQ(back.exit, 0) << back.out << back.err;
  }
}

}  // namespace
}  // namespace er::testing
