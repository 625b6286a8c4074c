// The crash-loss measurement on short stretches of play: what a kill right after a take costs is
// counted, and a script that cannot be played is reported rather than measured.
#include "app/crash_loss/crash_loss.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace er {
namespace {

const std::vector<std::string> kFirstRoom = {
    "wait-until root.label == \"playpage\" 20000",
    "tap play_btn",
    "tap next_btn",
    "tap board.d14",
    "tap board.m14.box.Symbol262_241.pt2",
    "wait-until gate == open 2000",
    "tap board.m14.Down_btn",
    "wait 1500",
};

TEST(CrashLoss, AKillBeforeATakeIsWrittenLosesThatTakeAndLessThanASecond) {
  std::ostringstream out, err;
  EXPECT_EQ(crashloss::measureCrashLoss(kFirstRoom, {}, out, err), 0) << err.str();
  const std::string figures = out.str();
  EXPECT_NE(figures.find("kills losing more than 1000 ms: 0 (0.0 %)"), std::string::npos) << figures;
  EXPECT_NE(figures.find("most lost by one kill: 1 take"), std::string::npos) << figures;
  EXPECT_NE(figures.find("played on to the end of the script, 0 on a screen"), std::string::npos) << figures;
}

TEST(CrashLoss, AScriptThatFailsIsNotMeasured) {
  std::vector<std::string> lines = kFirstRoom;
  lines.push_back("expect root.label == \"f8\"");
  std::ostringstream out, err;
  EXPECT_EQ(crashloss::measureCrashLoss(lines, {}, out, err), 1);
  EXPECT_NE(err.str().find("the script failed as it was played: line 9"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace er
