#pragma once
// A game in its first room, with the state record arranged the way a puzzle needs it and the player's
// part played through the driver: real taps, hit testing, the gate.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/session.h"
#include "content/zoom_board.h"
#include "inventory/inventory.h"
#include "shell/ads.h"
#include "tests/app/driver_harness.h"

namespace er::testing {

class PuzzleGame {
 public:
  PuzzleGame() {
    ScriptRun r = runScript(driver_, kInFirstRoom);
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
  }

  Driver& driver() { return driver_; }
  MyVar& my() { return driver_.app()->session().myVar(); }
  Ads& ads() { return driver_.app()->session().ads(); }
  Context& ctx() { return driver_.app()->session().context(); }
  Inventory& inventory() { return driver_.app()->session().inventory(); }

  // The strip holds these items, newest first, laid out as a take would leave them.
  void hold(std::initializer_list<int> ids) {
    my().array.clear();
    for (int id : ids) my().array.push_back(id);
    inventory().loopFun();
  }
  // The root enters a scene (how the player got there is not what these tests are about); its board is
  // set up from the record as it stands.
  void enter(const char* label) {
    if (ctx().root().currentLabel() == label)
      ctx().root().gotoAndStop(label == std::string("f1") ? "main" : "f1");
    ctx().root().gotoAndStop(label);
    driver_.app()->session().advance(100);
  }

  // Runs driver lines; a failure names the line.
  ::testing::AssertionResult play(const std::string& lines) {
    ScriptRun r = runScript(driver_, lines);
    if (r.exit == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.out << r.err;
  }

 private:
  Driver driver_;
};

// A tap, then the virtual clock until the gate is open again: one move of the player.
inline std::string step(const std::string& path) {
  return "tap " + path + "\nwait-until gate == open 5000\n";
}

}  // namespace er::testing
