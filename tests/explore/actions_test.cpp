// What the explorer offers a player on a screen: the controls the pointer reaches and the items tried
// on the places in sight.
#include "app/explore/actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "runtime/stage.h"
#include "tests/content/crafted_save.h"

namespace er::testing {
namespace {

using explore::Action;

std::vector<std::string> keysOn(CraftedSave& save) {
  Stage& stage = save.session().stage();
  std::vector<Action> actions =
      explore::possibleActions(explore::reachableControls(stage), explore::itemsInStrip(stage, save.my()));
  std::vector<std::string> keys;
  for (const Action& a : actions) keys.push_back(explore::keyOf(a));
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

// The explorer tests every control's reach with the many-point hit test: it must find what the
// pointer finds one point at a time, on the edges of every picture as well as inside them.
void expectManyPointsHitAsOne(Stage& stage, const std::string& where) {
  std::vector<std::pair<double, double>> points;
  const double w = stage.library().stageWidth(), h = stage.library().stageHeight();
  for (double y = -3; y <= h + 3; y += 9.5)
    for (double x = -3; x <= w + 3; x += 9.5) points.push_back({x, y});
  std::function<void(Clip&)> edges = [&](Clip& c) {
    Rect b = stage.stageBounds(c);
    for (double fx : {0.0, 0.5, 1.0})
      for (double fy : {0.0, 0.5, 1.0}) points.push_back({b.x + b.w * fx, b.y + b.h * fy});
    for (const ClipPtr& k : c.children()) edges(*k);
  };
  edges(stage.root());
  std::vector<Clip*> hits;
  stage.hitTest(points, hits);
  ASSERT_EQ(hits.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i)
    ASSERT_EQ(hits[i], stage.hitTest(points[i].first, points[i].second))
        << where << " at " << points[i].first << ", " << points[i].second;
}

TEST(ExplorerActions, TheHitTestOfManyPointsFindsWhatOnePointAtATimeFinds) {
  CraftedSave save(4, {{"array", "[52, 9]"}, {"PuzzleArr", puzzles({6})}});
  ScriptRun r = save.continueWith("wait 500\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  expectManyPointsHitAsOne(save.session().stage(), "a scene with the strip");
  r = save.run("tap board.d14\nwait 500\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  expectManyPointsHitAsOne(save.session().stage(), "an open view");
  r = save.run("select 52\nwait 500\n");
  ASSERT_EQ(r.exit, 0) << failure(r);
  expectManyPointsHitAsOne(save.session().stage(), "an item selected");
}

}  // namespace
}  // namespace er::testing
