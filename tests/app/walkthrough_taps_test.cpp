// The whole-game scripts pass only if their taps are real: each `tap PATH` must land on the clip it
// names (or a child of it), never on something that happens to lie above it and react instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver/clip_path.h"
#include "app/session.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

namespace fs = std::filesystem;

// "hit root.board.m3.Symbol60_201.mc1 (Class)" lands on `target` when the hit clip is the target or
// lies inside it.
bool landsOn(const std::string& entry, const std::string& target) {
  const std::string marker = " -> hit " + target;
  size_t at = entry.find(marker);
  if (at == std::string::npos) return false;
  char next = entry[at + marker.size()];
  return next == ' ' || next == '.';
}

class WholeGame : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeGame, EveryTapLandsOnTheClipItNames) {
  std::ifstream file(fs::path(ER_SOURCE_DIR) / "tests" / "scripts" / GetParam());
  ASSERT_TRUE(file) << GetParam();
  Driver driver;
  std::ostringstream out, err;
  driver.setOutput(out, err);
  std::string line;
  for (int n = 1; std::getline(file, line); ++n) {
    std::string target;
    if (line.rfind("tap ", 0) == 0 && driver.app()) {
      ClipLookup found = findClip(driver.app()->session().stage().root(), line.substr(4));
      if (found.clip) target = pathOf(*found.clip);
    }
    const size_t hitsBefore = driver.hitLog().size();
    ASSERT_TRUE(driver.execute(line, n)) << err.str();
    if (target.empty()) continue;
    ASSERT_EQ(driver.hitLog().size(), hitsBefore + 1) << "line " << n << ": " << line;
    EXPECT_TRUE(landsOn(driver.hitLog().back(), target))
        << "line " << n << ": " << line << "\n  " << driver.hitLog().back();
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, WholeGame, ::testing::Values("walkthrough.er"), [](const auto& info) {
  std::string name = fs::path(info.param).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace er
