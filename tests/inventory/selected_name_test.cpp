// The selected item's name, shown under its tile: every item's name on one line at a readable size, the
// label gone with the selection, and taps on what it lies over still reaching it.
#include <string>
#include <vector>

#include "tests/inventory/strip_fixture.h"
#include "tools/gallery/text_overlap.h"

namespace er::testing {
namespace {

constexpr int kItems = 63;

// The reading check's faults about the name label itself (the words it shows or its size).
std::vector<std::string> labelFaults(Stage& stage) {
  std::vector<std::string> out;
  for (const std::string& f : textFaults(stage))
    if (f.find("(ItemName \"") != std::string::npos &&
        (f.find("spills out") != std::string::npos || f.find("px high") != std::string::npos))
      out.push_back(f);
  return out;
}

TEST_F(StripTest, EverySelectedItemShowsItsWholeNameOnOneLine) {
  constexpr int kPage = 6;
  for (int first = 1; first <= kItems; first += kPage) {
    std::vector<int> ids;
    for (int id = first; id < first + kPage && id <= kItems; ++id) ids.push_back(id);
    // A counted item's icon shows while its count is above nought.
    my().BlackCount = my().WhiteCount = 1;
    for (int id : ids) take(id);
    for (int id : ids) {
      const std::string item = "item " + std::to_string(id);
      play("tap " + item + "\nexpect " + item + ".name.onstage == true\n");
      EXPECT_FALSE(icon(id).get("name").text.empty()) << item;
      std::vector<std::string> faults = labelFaults(stage());
      EXPECT_TRUE(faults.empty()) << item << ": " << (faults.empty() ? "" : faults.front());
      play("tap " + item + "\nexpect " + item + ".name.onstage == false\n");
    }
    for (int id : ids) inventory().PanelSpliceFun(id);
  }
}

TEST_F(StripTest, TheNameTakesNoTouchFromTheTileItLiesOver) {
  takeAll({5, 9});  // 9 on slot 0, 5 on slot 1, whose tile's top the label of slot 0 lies over
  play("tap item 9\nexpect item 9.name.onstage == true\n");
  auto [x, y] = onRoot(icon(5));
  play("tap-at " + std::to_string(x) + " " + std::to_string(y - 24) +
       "\nexpect item 5.frame == 2\nexpect item 9.frame == 1\n");
}

}  // namespace
}  // namespace er::testing
