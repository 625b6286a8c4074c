// Item 45's icon shows how many uses are left; its parts hide themselves from the record when the
// strip is built, so a continued game keeps the spent parts gone.
#include <gtest/gtest.h>

#include "../app/driver_harness.h"
#include "inventory/inventory.h"
#include "shell/ads.h"

namespace er {
namespace {

TEST(IconParts, HideFromTheRecordWhenTheStripIsBuilt) {
  struct Case {
    bool firstUsed, secondUsed;
  } cases[] = {{false, false}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    Driver d;
    ASSERT_EQ(testing::runScript(d, testing::kOnPlayPage).exit, 0);
    MyVar& my = d.app()->session().myVar();
    if (c.firstUsed) put(my.openArr, 5, 0);
    if (c.secondUsed) put(my.openArr, 6, 0);
    ASSERT_EQ(testing::runScript(d, "tap play_btn\ntap next_btn\n").exit, 0);
    Clip& icon = d.app()->session().inventory().icon(45);
    EXPECT_EQ(icon.get("d1").visible, !c.firstUsed);
    EXPECT_EQ(icon.get("d2").visible, !c.secondUsed);
  }
}

}  // namespace
}  // namespace er
