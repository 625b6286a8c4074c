// Every view of every board opens from a saved game that remembers it, with whatever content lies in it,
// without a content error: views whose content comes later are drawn and inert, never broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../app/driver_harness.h"

namespace er {
namespace {

// Writes a small save for each board and view, continues it through the driver and checks the
// scene that opens. The table gives the board's frame, its label, the name of its view list and
// the number of its views. The two loops turn each row into that many saves, all with the full
// list and differing in which view is open.
struct BoardCase {
  int frame;
  const char* label;
  const char* list;
  int views;
};

constexpr BoardCase kBoards[] = {
    {4, "main", "MArr1", 21}, {5, "f1", "MArr2", 12}, {6, "f2", "MArr3", 1},
    {7, "f3", "MArr8", 3},    {8, "f4", "MArr5", 1},  {9, "f5", "MArr6", 3},
    {12, "f8", "MArr9", 4},   {13, "f9", "MArr4", 1}, {14, "f10", "MArr10", 4},
};

TEST(EveryView, OpensFromASaveThatRemembersItWithTheArrowsHiddenAndNoContentError) {
  auto folder = std::filesystem::temp_directory_path() / ("er-every-view-" + std::to_string(::getpid()));
  for (const BoardCase& b : kBoards) {
    for (int k = 1; k <= b.views; ++k) {
      SCOPED_TRACE(std::string(b.label) + " view " + std::to_string(k));
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      // The list keeps an empty string at index 0 and its views from 1, so a board with three
      // views gets ["",1,2,3].
      std::string members = "[\"\"";
      for (int v = 1; v <= b.views; ++v) members += "," + std::to_string(v);
      members += "]";
      // The stream is a temporary, so the file is flushed and closed before the driver below reads
      // the folder.
      std::ofstream(folder / "morvath31kel.json") << "{\"lastFrame\": " << b.frame << ", \"TopCount\": " << k
                                                  << ", \"" << b.list << "\": " << members << "}";
      Driver d(DriverOptions{.dataFolder = folder, .echo = false, .present = {}});
      auto r = testing::runScript(d, std::string(testing::kOnPlayPage) + "tap loadbtn\n" +
                                         "expect root.label == \"" + b.label + "\"\n" +
                                         "expect MyVar.HitClip == true\n"
                                         "expect Left_btn.visible == false\n"
                                         "expect Right_btn.visible == false\n"
                                         "wait 3000\n");
      EXPECT_EQ(r.exit, 0) << r.out << r.err;
      ASSERT_NE(d.app(), nullptr);
      const auto& errors = d.app()->session().stage().errors();
      // The message is built only on failure, so front() is not called on an empty list.
      EXPECT_TRUE(errors.empty()) << errors.front();
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace er
