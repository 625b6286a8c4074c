// Saves the game wrote itself, at the end of each phase of the walkthrough: the check of a save as a
// whole must take each of them as it is, every field of the record continued unchanged.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/backends/file/file_store.h"
#include "state/my_var.h"
#include "tests/app/driver_harness.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

namespace fs = std::filesystem;

TEST(PlayedSaves, EveryPhaseOfTheWalkthroughContinuesUnchanged) {
  const fs::path seeds = fs::path(ER_SOURCE_DIR) / "tests" / "fuzz" / "finish_seeds";
  int phases = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(seeds)) {
    SCOPED_TRACE(e.path().filename().string());
    phases += 1;
    FileStore saved(seeds, e.path().stem().string(), nullptr);
    testing::TempFolder folder;
    fs::copy_file(e.path(), folder.path() / "morvath31kel.json");
    Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
    testing::ScriptRun r = testing::runScript(
        driver, std::string(testing::kOnPlayPage) + "expect loadbtn.frame == 2\ntap loadbtn\n");
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    const MyVar& continued = driver.app()->session().myVar();
    for (std::string_view name : MyVar::names()) {
      const std::string key(name);
      if (saved.has(key)) {
        EXPECT_EQ(continued.get(name)->toString(), saved.read(key).toString()) << key;
      }
    }
  }
  EXPECT_GT(phases, 0);
}

}  // namespace
}  // namespace er
