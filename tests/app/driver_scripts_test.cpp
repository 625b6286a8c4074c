// Every script in tests/scripts runs through the driver and must pass; so must the built-in demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/demo_script.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

namespace fs = std::filesystem;

// Looks in the one folder without going into subfolders. A new .er file there becomes a test with
// no change to this code.
std::vector<fs::path> scriptFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ER_SOURCE_DIR) / "tests" / "scripts"))
    if (e.path().extension() == ".er") files.push_back(e.path());
  // Directory iteration has no fixed order; sorting gives the tests the same order on every
  // machine.
  std::sort(files.begin(), files.end());
  return files;
}

// Replaces what gtest does not allow in a name, so "a-b.er" becomes a_b. Two scripts that differ
// only in such characters would get the same name, which gtest refuses.
std::string testName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  // The cast matters: isalnum is undefined for a negative char, which a non-ASCII file name can
  // give.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class DriverScript : public ::testing::TestWithParam<fs::path> {};

TEST_P(DriverScript, RunsToTheEnd) {
  std::ifstream file(GetParam());
  // Without this check an unreadable file would run as an empty script.
  ASSERT_TRUE(file) << GetParam();
  std::stringstream text;
  text << file.rdbuf();
  testing::ScriptRun run = testing::runScript(text.str());
  EXPECT_EQ(run.exit, 0) << GetParam().filename().string() << "\n" << run.err;
}

INSTANTIATE_TEST_SUITE_P(Scripts, DriverScript, ::testing::ValuesIn(scriptFiles()), testName);

// With echo on, the output holds both the command as written, after "> ", and the indented result
// naming the clip it hit.
TEST(DemoScript, RunsToTheEndAndEchoesEveryStep) {
  DriverOptions options;
  options.echo = true;
  testing::ScriptRun run = testing::runScript(std::string(demoScript()), options);
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_NE(run.out.find("> tap play_btn\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  tap play_btn -> hit root.play_btn (PlayButton)"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace er
