/*
 * Checks the state the root keeps for one run: its start values, what playing again restarts, and
 * how fields convert when set by name. The start and play-again tests first move each named field
 * off its default, since a field that already held its start value would pass without being reset.
 * Comparisons against a newly built record then tell restarted fields from kept ones.
 */
#include "state/run_fields.h"

#include <gtest/gtest.h>

#include "tests/state/state_fakes.h"

namespace er {
namespace {

TEST(RunFieldsStart, StartValuesOfTheRoot) {
  struct Case {
    const char* name;
    Value expected;
  };
  // An unset timer handle such as tInt reads as none, while plain counters read as 0.
  const Case cases[] = {
      {"once", false},
      {"gametimeStart", false},
      {"gameStatus", false},
      {"timeCnt", 0},
      {"tInt", Value()},
      {"gid", Value()},
      {"timerunss", 0},
      {"min", Value()},
      {"sec", Value()},
      {"score", 0},
      {"Rstr", ""},
      {"Tstr", ""},
      {"array", List{}},
      {"clueArr", List{""}},
      {"arr", List{}},
      {"dummyarry", List{}},
      {"pFrame", Value()},
      {"sizingMc", Value()},
      {"mm", 0},
      {"hasWifi", false},
  };
  RunFields root;
  ASSERT_TRUE(testing::changeEveryField(root, 0).empty());
  root.startValues();
  for (const Case& c : cases) EXPECT_EQ(root.get(c.name), c.expected) << c.name;
  // Catches fields that have no row in the table above.
  EXPECT_TRUE(root == RunFields{});
}

TEST(RunFieldsPlayAgain, StartsTheRunOverButKeepsTheAppsSwitches) {
  // Every field changed, then play again: these start over ...
  const char* const restarted[] = {"once",        "timerunss",  "score",    "array",         "clueArr",
                                   "backArray",   "puzzlearry", "arr",      "dummyarry",     "ksk",
                                   "objectTaken", "ans",        "gesec",    "sub",           "mm",
                                   "pFrame",      "cleartimer", "sizingMc", "dummymovieclip"};
  // ... and these are left as they stood (gametimeStart and tInt belong to the caller).
  const char* const kept[] = {"gametimeStart", "gameStatus", "timeCnt",       "tInt",         "gid",
                              "min",           "sec",        "gametimePause", "timedeactive", "LoderComplete",
                              "adStatus",      "bg_mut",     "ef_mut",        "menustart",    "Rstr",
                              "Tstr",          "hasWifi",    "hasMobile"};
  RunFields root;
  ASSERT_TRUE(testing::changeEveryField(root, 0).empty());
  // Two references are needed: before holds the changed values that kept fields must retain, start
  // the defaults that restarted fields must return to.
  const RunFields before = root;
  const RunFields start;

  root.resetvaribl();

  for (const char* name : restarted) EXPECT_EQ(root.get(name), start.get(name)) << name;
  for (const char* name : kept) {
    EXPECT_EQ(root.get(name), before.get(name)) << name;
    // If the fixture had left a field at its default, the equality above could not tell kept from
    // reset.
    EXPECT_NE(root.get(name), start.get(name)) << name << " was not changed by the fixture";
  }
  // Ties both lists to the record's size: 19 restarted and 18 kept names make 37. A field added to
  // the record fails here until it is put in one of them.
  EXPECT_EQ(std::size(restarted) + std::size(kept), RunFields::names().size());
}

TEST(RunFieldsByName, TimerHandlesReadNoneForNoTimer) {
  RunFields root;
  EXPECT_TRUE(root.set("gid", 12));
  EXPECT_EQ(root.gid, 12);
  EXPECT_EQ(root.get("gid"), Value(12));
  // None maps to handle 0, the value that stands for no timer.
  EXPECT_TRUE(root.set("gid", Value()));
  EXPECT_EQ(root.gid, 0);
  EXPECT_FALSE(root.set("gid", "12"));
}

TEST(RunFieldsByName, ConvertsAndRefuses) {
  RunFields root;
  EXPECT_TRUE(root.set("score", 99.99));
  EXPECT_EQ(root.score, 99);
  // Unlike score, which drops the fraction of 99.99, timeCnt keeps its fraction.
  EXPECT_TRUE(root.set("timeCnt", 12.5));
  EXPECT_EQ(root.timeCnt, 12.5);
  // This field takes a text as it is, so the leading zero of "04" survives.
  EXPECT_TRUE(root.set("min", "04"));
  EXPECT_EQ(root.min, Value("04"));
  EXPECT_FALSE(root.set("score", true));
  EXPECT_FALSE(root.set("Rstr", Value()));
  EXPECT_FALSE(root.set("anothermov", 1));
  EXPECT_FALSE(root.get("bgSndObj").has_value());
  // The refused true must leave the earlier 99 in place.
  EXPECT_EQ(root.score, 99);
}

}  // namespace
}  // namespace er
