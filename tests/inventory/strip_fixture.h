#pragma once
// A game in its first room with the strip in reach: takes are set up the way a pickup makes them, and
// everything a player would do afterwards goes through the driver's real taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/driver_harness.h"
#include "inventory/inventory.h"
#include "shell/ads.h"

namespace er::testing {

class StripTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(runScript(driver, kInFirstRoom).exit, 0); }

  Ads& ads() { return driver.app()->session().ads(); }
  Context& ctx() { return driver.app()->session().context(); }
  Inventory& inventory() { return driver.app()->session().inventory(); }
  Stage& stage() { return driver.app()->session().stage(); }
  MyVar& my() { return driver.app()->session().myVar(); }
  Clip& content() { return ctx().child("pannals").get("content"); }
  Clip& icon(int id) { return inventory().icon(id); }

  // Runs driver lines; the test fails with what the driver said when a line fails.
  void play(const std::string& script) {
    ScriptRun r = runScript(driver, script);
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
  }

  // What a pickup does: the pointer is where the player touched (the clock, which does nothing), then
  // the take. Waits out the flight unless told not to.
  void take(int id, bool land = true) {
    play("tap tmt\n");
    pickup = stage().create("PanelContent", "pickup");
    inventory().subtakeInv(*pickup, id);
    if (land) stage().advance(kFlightMs);
  }
  void takeAll(std::initializer_list<int> ids) {
    for (int id : ids) take(id);
  }

  // The order, front first.
  std::vector<int> order() {
    std::vector<int> ids;
    for (const Value& v : my().array) ids.push_back(int(v.number()));
    return ids;
  }

  // A clip's position in root coordinates.
  std::pair<double, double> onRoot(const Clip& c) {
    double x = 0, y = 0;
    for (const Clip* p = &c; p && p->parent(); p = p->parent()) x += p->x, y += p->y;
    return {x, y};
  }

  static constexpr int64_t kFlightMs =
      500;  // the flight is 400 ms; waits in whole 100 ms keep the clock on frame ticks
  Driver driver;
  ClipPtr pickup;
};

}  // namespace er::testing
