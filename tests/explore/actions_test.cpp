// What the explorer offers a player on a screen: the controls the pointer reaches and the items tried
// on the places in sight.
#include "app/explore/actions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/content/crafted_save.h"

namespace er::testing {
namespace {

using explore::Action;

std::vector<std::string> keysOn(CraftedSave& save) {
  Stage& stage = save.session().stage();
  std::vector<Action> actions =
      explore::possibleActions(explore::reachableControls(stage), explore::itemsInStrip(stage, save.my()));
  std::vector<std::string> keys;
  for (const Action& a : actions) keys.push_back(a.key);
  return keys;
}

bool offers(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string all(const std::vector<std::string>& keys) {
  std::string s;
  for (const std::string& k : keys) s += k + "\n";
  return s;
}

TEST(ExplorerActions, AnOpenViewOffersItsPlacesForEveryHeldItem) {
  CraftedSave save(4, {{"array", "[52, 9]"}, {"PuzzleArr", puzzles({6})}});
  ScriptRun r = save.continueWith("tap board.d14\nwait 500\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  std::vector<std::string> keys = keysOn(save);
  EXPECT_TRUE(offers(keys, "use 52 tap root.board.m14.Symbol221_348.mc1")) << all(keys);
  EXPECT_TRUE(offers(keys, "select 9")) << all(keys);
  EXPECT_TRUE(offers(keys, "tap root.board.m14.Down_btn")) << all(keys);
  // Behind the open view: nothing of the scene is in reach.
  EXPECT_FALSE(offers(keys, "tap root.board.d15")) << all(keys);
}

}  // namespace
}  // namespace er::testing
