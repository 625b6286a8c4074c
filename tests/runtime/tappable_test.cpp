// What a tap can reach, for play without a pointer: only clips that answer taps themselves, only where hit
// testing gets to them first, in reading order; and a tap through it lands as a finger's would.
#include "runtime/tappable.h"

#include <gtest/gtest.h>

#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::pathOf;
using testing::TraceStage;
using Paths = std::vector<std::string>;

// Pads 60 x 60. Row one: `left` at x 100 and `right` at x 300 (12 px lower, within the row's slack); row
// two: `under` at 100, 200, its upper part covered by `lid` (a picture with no listener), and `box` at
// 300, 200 holding `knob` over its centre.
const char* const kLibrary = R"({"fps": 10, "symbols": {
  "Room": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#202020"}], "children": [
    {"name": "right", "class": "Pad", "x": 300, "y": 112},
    {"name": "left", "class": "Pad", "x": 100, "y": 100},
    {"name": "under", "class": "Pad", "x": 100, "y": 200},
    {"name": "lid", "class": "Lid", "x": 100, "y": 200},
    {"name": "box", "class": "Box", "x": 300, "y": 200}]},
  "Pad": {"pictures": [{"rect": [0, 0, 60, 60], "fill": "#ff0000"}]},
  "Lid": {"pictures": [{"rect": [0, 0, 60, 40], "fill": "#00ff00"}]},
  "Box": {"pictures": [{"rect": [0, 0, 60, 60], "fill": "#0000ff"}], "children": [
    {"name": "knob", "class": "Knob", "x": 20, "y": 20}]},
  "Knob": {"pictures": [{"rect": [0, 0, 20, 20], "fill": "#ffffff"}]}
}})";

struct Room {
  Room() : root(s.start("Room")) {
    for (const char* path : {"root.left", "root.right", "root.under", "root.box", "root.box.knob"})
      s.at(path).on("click", "tapped", s.recorder("tap"));
  }
  Paths order(const Clip* leaveOut = nullptr) {
    Paths out;
    for (const Tappable& t : tappablesIn(s.stage, root, leaveOut)) out.push_back(pathOf(t.clip));
    return out;
  }

  TraceStage s{kLibrary};
  Clip& root;
};

TEST(Tappable, OnlyClipsReachedFirstAtSomePointInReadingOrder) {
  struct Case {
    const char* name;
    std::function<void(Room&)> change;
    Paths order;
  };
  const Case cases[] = {
      {"rows within the slack, then by x; a lid leaves the lower part reachable; a holder outside its knob",
       [](Room&) {},
       {"root.left", "root.right", "root.under", "root.box", "root.box.knob"}},
      {"hidden",
       [](Room& r) { r.s.at("root.right").visible = false; },
       {"root.left", "root.under", "root.box", "root.box.knob"}},
      {"covered whole",
       [](Room& r) { r.s.at("root.lid").scaleY = 1.5; },
       {"root.left", "root.right", "root.box", "root.box.knob"}},
      {"a cover that takes no pointer lets it through",
       [](Room& r) {
         r.s.at("root.lid").scaleY = 1.5;
         r.s.at("root.lid").mouseEnabled = false;
       },
       {"root.left", "root.right", "root.under", "root.box", "root.box.knob"}},
      {"the switches above it off (a closed gate)",
       [](Room& r) { r.root.mouseEnabled = r.root.mouseChildren = false; },
       {}},
      {"a holder whose children are off answers for them",
       [](Room& r) { r.s.at("root.box").mouseChildren = false; },
       {"root.left", "root.right", "root.under", "root.box"}},
      {"off the stage",
       [](Room& r) { r.s.at("root.left").x = -200; },
       {"root.right", "root.under", "root.box", "root.box.knob"}},
      {"a listener taken off",
       [](Room& r) { r.s.at("root.left").off("click", "tapped"); },
       {"root.right", "root.under", "root.box", "root.box.knob"}},
      {"in one row by x, whichever is higher",
       [](Room& r) { r.s.at("root.left").x = 500; },
       {"root.right", "root.left", "root.under", "root.box", "root.box.knob"}},
      {"past the slack, a row of its own below",
       [](Room& r) {
         r.s.at("root.left").x = 500;
         r.s.at("root.right").y = 121;
       },
       {"root.left", "root.right", "root.under", "root.box", "root.box.knob"}},
  };
  for (const Case& c : cases) {
    Room room;
    c.change(room);
    EXPECT_EQ(room.order(), c.order) << c.name;
  }
}

TEST(Tappable, LeavesOutWhatItIsToldToAndTapsWhereAFingerWould) {
  Room room;
  EXPECT_EQ(room.order(&room.s.at("root.box")), (Paths{"root.left", "root.right", "root.under"}));

  // Half covered: the tap lands on its open lower part and reaches it alone.
  ASSERT_TRUE(tapThrough(room.s.stage, room.s.at("root.under")));
  // A holder's tap lands beside its knob and is the holder's; the knob's bubbles up through the holder.
  ASSERT_TRUE(tapThrough(room.s.stage, room.s.at("root.box")));
  ASSERT_TRUE(tapThrough(room.s.stage, room.s.at("root.box.knob")));
  EXPECT_EQ(room.s.trace, (Paths{"tap root.under>root.under", "tap root.box>root.box",
                                 "tap root.box.knob>root.box.knob", "tap root.box.knob>root.box"}));

  // Nothing reaches it: nothing happens.
  room.s.trace.clear();
  room.root.mouseChildren = false;
  EXPECT_FALSE(tapThrough(room.s.stage, room.s.at("root.left")));
  EXPECT_TRUE(room.s.trace.empty());
}

}  // namespace
}  // namespace er
