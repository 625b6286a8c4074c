// Saves the game wrote itself, at the end of each phase of the walkthrough: the check of a save as a
// whole must take each of them as it is, every field of the record continued unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A board's list is lost or refused at load: the one rebuilt from the rest of the save is the list the
// game wrote, so no view that the progress opens is closed, and none it retired comes back.
TEST(PlayedSaves, BoardListsLostAtEveryPhaseComeBackFromTheProgress) {
  const char* const lists[] = {"MArr1", "MArr2", "MArr3", "MArr4", "MArr5",
                               "MArr6", "MArr8", "MArr9", "MArr10"};
  struct Damage {
    const char* name;
    std::optional<Value> stored;  // nullopt: the key is missing
  };
  const Damage damages[] = {
      {"missing", std::nullopt},
      {"not a list", Value(7)},
      {"a view no board has", Value(List{Value(""), Value(99)})},
  };
  const fs::path seeds = fs::path(ER_SOURCE_DIR) / "tests" / "fuzz" / "finish_seeds";
  for (const fs::directory_entry& e : fs::directory_iterator(seeds)) {
    FileStore saved(seeds, e.path().stem().string(), nullptr);
    for (const Damage& damage : damages) {
      SCOPED_TRACE(e.path().filename().string() + ", every board list " + damage.name);
      testing::TempFolder folder;
      fs::copy_file(e.path(), folder.path() / "morvath31kel.json");
      {
        FileStore store(folder.path(), "morvath31kel", nullptr);
        std::vector<std::pair<std::string, Value>> kept;
        for (const std::string& key : store.keys()) kept.emplace_back(key, store.read(key));
        store.clear();
        for (const auto& [key, v] : kept)
          if (std::find(std::begin(lists), std::end(lists), key) == std::end(lists)) store.write(key, v);
        if (damage.stored)
          for (const char* list : lists) store.write(list, *damage.stored);
        ASSERT_TRUE(store.flush());
      }
      Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
      testing::ScriptRun r = testing::runScript(
          driver, std::string(testing::kOnPlayPage) + "expect loadbtn.frame == 2\ntap loadbtn\n");
      ASSERT_EQ(r.exit, 0) << r.out << r.err;
      const MyVar& continued = driver.app()->session().myVar();
      for (const char* list : lists)
        EXPECT_EQ(continued.get(list)->toString(), saved.read(list).toString()) << list;
    }
  }
}

}  // namespace
}  // namespace er
