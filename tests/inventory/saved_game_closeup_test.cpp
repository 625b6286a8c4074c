// A saved game that holds item 57 continues, and the item is opened and combined into item 48 in the
// close-up, as a player does after a relaunch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../app/driver_harness.h"

namespace er {
namespace {

TEST(SavedGame, ContinuesWithItem57AndCombinesItIntoItem48) {
  auto folder = std::filesystem::temp_directory_path() / ("er-saved-57-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The game as the background handler leaves it: on "f1" with item 57 taken and held.
  std::string objArr = "[\"\"";
  for (int id = 1; id <= 120; ++id) objArr += id == 57 ? ",0" : ",1";
  objArr += "]";
  std::ofstream(folder / "morvath31kel.json")
      << "{\"lastFrame\": 5, \"timerunss\": 30, \"score\": 210, \"array\": [57], \"ObjArr\": " << objArr
      << "}";
  {
    Driver d(DriverOptions{.dataFolder = folder, .echo = false, .present = {}});
    auto r = testing::runScript(d, std::string(testing::kOnPlayPage) +
                                       "expect loadbtn.frame == 2\n"
                                       "tap loadbtn\n"
                                       "expect root.label == \"f1\"\n"
                                       "expect MyVar.array == [57]\n"
                                       "expect item 57.x == 45\n"
                                       "tap item 57\n"
                                       "expect panel.frame == 3\n"
                                       "tap panel.view3.mc1\n"
                                       "wait-until panel.view3.frame == 8 2000\n"
                                       "tap panel.view3.pt2\n"
                                       "wait 500\n"
                                       "expect panel.frame == 1\n"
                                       "expect MyVar.ObjArr[48] == 0\n"
                                       "expect MyVar.array == [48]\n"
                                       "expect Ads.score == 210\n");
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace er
