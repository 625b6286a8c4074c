// store-seed and store-seed-file: the save a launch finds, laid out by the script before the first launch
// or between an ending and the relaunch, and read by the game as the one it wrote itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/app/driver_harness.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using testing::kOnPlayPage;
using testing::runScript;

// A complete script line, newline included, so it can be joined to other steps. In these tests a
// lastFrame of 5 continues in the room labelled "f1" and 4 in "main". MArr2 mixes an empty string
// with a number, so both kinds of element have to survive loading.
constexpr char kSeedInF1[] = "store-seed {\"lastFrame\": 5, \"array\": [5], \"MArr2\": [\"\", 3]}\n";

TEST(StoreSeed, TheFirstLaunchContinuesTheSeededGame) {
  testing::ScriptRun r = runScript(std::string("# a save as the store holds it\n") + kSeedInF1 + kOnPlayPage +
                                   "expect loadbtn.visible == true\n"
                                   "tap loadbtn\n"
                                   "expect root.label == \"f1\"\n"
                                   "expect MyVar.array == [5]\n"
                                   "expect MyVar.MArr2 == [\"\", 3]\n");
  EXPECT_EQ(r.exit, 0) << r.err;
}

// A seed replaces the whole save: keys the game had written and the seed lacks are gone.
TEST(StoreSeed, AfterAnEndingTheRelaunchFindsOnlyTheSeed) {
  for (const char* ending : {"kill", "quit"}) {
    SCOPED_TRACE(ending);
    // Left_btn leads to "f1", so continuing the game's own save would not end in "main". Arriving
    // there, with store.array reading none, shows that the seed was used and not merged with the
    // older keys.
    testing::ScriptRun r =
        runScript(std::string(testing::kInFirstRoom) + "tap Left_btn\nbackground\n" + ending + "\n" +
                  "store-seed {\"lastFrame\": 4, \"HitClip\": false}\n" + "relaunch\n" + kOnPlayPage +
                  "expect store.lastFrame == 4\n"
                  "expect store.array == none\n"
                  "tap loadbtn\n"
                  "expect root.label == \"main\"\n");
    EXPECT_EQ(r.exit, 0) << r.err;
  }
}

// The seed is given with uneven spacing and read back with one key per line, a two-space indent
// and a final newline. The text is therefore parsed and written anew, not copied through.
TEST(StoreSeed, TheFileHoldsWhatTheGameWouldHaveWritten) {
  testing::TempFolder data;
  DriverOptions options;
  options.dataFolder = data.path();
  testing::ScriptRun r = runScript("store-seed {\"lastFrame\":5,\"array\":[ 5 ]}\n", options);
  ASSERT_EQ(r.exit, 0) << r.err;
  std::ifstream file(data.path() / "morvath31kel.json");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "{\n  \"lastFrame\": 5,\n  \"array\": [5]\n}\n");
}

class StoreSeedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(scripts.path() / "saves");
    // The unnamed stream closes at the end of this statement, so the whole fixture is on disk
    // before a script reads it.
    std::ofstream(scripts.path() / "saves" / "f1.json") << "{\n  \"lastFrame\": 5,\n  \"array\": [5]\n}\n";
    // Paths given to store-seed-file start from this folder, hence "saves/f1.json" in the scripts.
    options.scriptFolder = scripts.path();
  }
  testing::TempFolder scripts;
  DriverOptions options;
};

TEST_F(StoreSeedFile, ReadsAFixtureBesideTheScript) {
  testing::ScriptRun r =
      runScript(std::string("store-seed-file saves/f1.json\n") + kOnPlayPage +
                    "tap loadbtn\nexpect root.label == \"f1\"\nexpect MyVar.array == [5]\n",
                options);
  EXPECT_EQ(r.exit, 0) << r.err;
}

// A link inside the folder that points out of it reads nothing.
TEST_F(StoreSeedFile, RefusesALinkLeadingOutOfTheScriptsFolder) {
  testing::TempFolder elsewhere;
  // A well-formed save, so the refusal can only come from where the link leads, not from the
  // contents.
  std::ofstream(elsewhere.path() / "outside.json") << "{\"lastFrame\": 5}";
  fs::create_symlink(elsewhere.path() / "outside.json", scripts.path() / "saves" / "link.json");
  testing::ScriptRun r = runScript("store-seed-file saves/link.json\n", options);
  EXPECT_EQ(r.exit, 1);
  EXPECT_NE(r.err.find("line 1: store-seed-file saves/link.json"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("leads outside the script's folder"), std::string::npos) << r.err;
}

TEST_F(StoreSeedFile, ADamagedFixtureIsNamedAndNothingIsWritten) {
  // Cut off inside the second key, after a complete lastFrame: a partial read would have something
  // to store.
  std::ofstream(scripts.path() / "saves" / "cut.json") << "{\"lastFrame\": 5, \"arr";
  testing::TempFolder data;
  // A folder of the test's own, so that it can be inspected after the failed run.
  options.dataFolder = data.path();
  testing::ScriptRun r = runScript("store-seed-file saves/cut.json\n", options);
  EXPECT_EQ(r.exit, 1);
  EXPECT_NE(r.err.find("line 1: store-seed-file saves/cut.json"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_empty(data.path()));
}

}  // namespace
}  // namespace er
