/*
 * Checks how a symbol library is read from JSON and how a stage and its clips use it. Loading
 * either fills the library with symbols, their labels, child placements and pictures, or returns a
 * message and leaves the library empty. A Stage is built on a loaded library and creates clips by
 * class name; mistakes found there are collected as errors while the stage stays usable. The last
 * test puts single pictures through the same loader and asks their shapes whether a point lies
 * inside.
 */
#include <gtest/gtest.h>

#include "runtime/stage.h"
#include "runtime/symbol.h"

namespace er {
namespace {

// A small valid library that several tests share. Door places Knob before Knob is defined, so
// classes must be resolved after the whole text is read, and its labels stand out of frame order.
// The three children cover the ways to give frames: none, a single number and a pair.
const char* const kDoorLibrary = R"({"fps": 24, "stage": [640, 360], "symbols": {
  "Door": {"frames": 6, "labels": {"open": 5, "closed": 1}, "hit": [0, 0, 40, 80], "children": [
    {"name": "whole", "class": "Knob"},
    {"name": "single", "class": "Knob", "frames": 3},
    {"name": "span", "class": "Knob", "frames": [2, 4], "scale": 2, "scaleY": 3, "visible": false,
     "text": "hi"}]},
  "Knob": {"pictures": [{"ellipse": [0, 0, 10, 10], "fill": "#ff8800"}]}
}})";

TEST(SymbolLibraryTest, LoadsFramesLabelsAndPlacements) {
  SymbolLibrary lib;
  ASSERT_FALSE(lib.load(kDoorLibrary));
  EXPECT_EQ(lib.fps(), 24);
  EXPECT_EQ(lib.stageWidth(), 640);
  EXPECT_EQ(lib.stageHeight(), 360);
  const Symbol* door = lib.find("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->frames, 6);
  EXPECT_EQ(door->frameOf("open"), 5);
  EXPECT_EQ(door->frameOf("ajar"), std::nullopt);
  // A label holds until the next one begins: "open" starts at frame 5 and still names frame 6.
  EXPECT_EQ(door->labelAt(6), "open");
  ASSERT_TRUE(door->hitArea);

  struct Row {
    const char* child;
    int from, to;
    double scaleX, scaleY;
    bool visible;
  };
  // No frames means the whole clip, 1 to 6; the number 3 means frame 3 alone, not a length; a pair
  // is first and last, both included. For "span", scale 2 sets both axes and scaleY 3 then
  // overrides one, giving 2 and 3.
  const Row rows[] = {{"whole", 1, 6, 1, 1, true}, {"single", 3, 3, 1, 1, true}, {"span", 2, 4, 2, 3, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.child);
    const Placement* p = door->placement(r.child);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->fromFrame, r.from);
    EXPECT_EQ(p->toFrame, r.to);
    EXPECT_EQ(p->scaleX, r.scaleX);
    EXPECT_EQ(p->scaleY, r.scaleY);
    EXPECT_EQ(p->visible, r.visible);
  }
  EXPECT_EQ(lib.find("Nothing"), nullptr);
}

TEST(SymbolLibraryTest, BadContentFailsWithAMessageNamingTheSymbol) {
  struct Row {
    const char* name;
    std::string json;
    std::vector<std::string> mentions;
  };
  // Puts the faulty body into Lamp, beside an empty Leaf that is a valid class to place. Rows that
  // need other symbols or a broken top level write out their whole JSON.
  auto one = [](const std::string& body) { return R"({"symbols": {"Leaf": {}, "Lamp": )" + body + "}}"; };
  // The mentions are parts the message must contain, so rewording a message can fail a row.
  // Pictures are counted from 1 in messages: the short path is "picture 2", and its M and C need 1
  // + 3 points, 8 numbers, where 6 are given. The gradient matrix cannot be inverted because its
  // determinant is 1 * 0 - 0 * 2 = 0.
  const Row rows[] = {
      {"unknown child class",
       one(R"({"children": [{"name": "bulb", "class": "Bulb"}]})"),
       {"Lamp.bulb", "Bulb"}},
      {"label past the end", one(R"({"frames": 2, "labels": {"lit": 3}})"), {"Lamp", "lit"}},
      {"placement past the end",
       one(R"({"frames": 2, "children": [{"name": "k", "class": "Leaf", "frames": [1, 3]}]})"),
       {"Lamp.k", "3"}},
      {"reversed span",
       one(R"({"frames": 4, "children": [{"name": "k", "class": "Leaf", "frames": [3, 2]}]})"),
       {"Lamp.k"}},
      {"keyframe outside its span",
       one(R"({"frames": 4, "children": [{"name": "k", "class": "Leaf", "frames": [2, 3],
              "keys": [{"frame": 4, "x": 1}]}]})"),
       {"Lamp.k", "keyframe"}},
      {"no frames", one(R"({"frames": 0})"), {"Lamp"}},
      {"picture past the end",
       one(R"({"frames": 2, "pictures": [{"rect": [0, 0, 1, 1], "frames": 5}]})"),
       {"Lamp"}},
      {"bad colour", one(R"({"pictures": [{"rect": [0, 0, 1, 1], "fill": "orange"}]})"), {"Lamp", "orange"}},
      {"picture of no known kind", one(R"({"pictures": [{"blob": 1}]})"), {"Lamp"}},
      {"box of three numbers", one(R"({"pictures": [{"rect": [0, 0, 1]}]})"), {"Lamp"}},
      {"path verb of no kind",
       one(R"({"pictures": [{"path": "MA", "pts": [0, 0, 1, 1]}]})"),
       {"Lamp", "'A'"}},
      {"path that does not begin with a move",
       one(R"({"pictures": [{"path": "LL", "pts": [0, 0, 1, 1]}]})"),
       {"Lamp", "begins with M"}},
      {"path short of points",
       one(R"({"pictures": [{"rect": [0, 0, 1, 1]}, {"path": "MC", "pts": [0, 0, 1, 1, 2, 2]}]})"),
       {"Lamp", "picture 2", "8 numbers"}},
      {"gradient of one stop",
       one(R"({"pictures": [{"rect": [0, 0, 1, 1], "fill": {"linear": [0, 0, 1, 0], "stops": [[0, "#ffffff"]]}}]})"),
       {"Lamp", "two stops"}},
      {"gradient stops out of order",
       one(R"({"pictures": [{"rect": [0, 0, 1, 1], "fill": {"linear": [0, 0, 1, 0],
              "stops": [[0.6, "#ffffff"], [0.2, "#000000"]]}}]})"),
       {"Lamp", "in order"}},
      {"gradient that cannot be inverted",
       one(R"({"pictures": [{"rect": [0, 0, 1, 1], "stroke": {"radial": [0, 0, 1, 0, 0],
              "stops": [[0, "#ffffff"], [1, "#000000"]], "matrix": [1, 0, 2, 0, 0, 0]}}]})"),
       {"Lamp", "inverted"}},
      {"radial gradient of no size",
       one(R"({"pictures": [{"rect": [0, 0, 1, 1], "fill": {"radial": [0, 0, 0, 0, 0],
              "stops": [[0, "#ffffff"], [1, "#000000"]]}}]})"),
       {"Lamp", "radius"}},
      {"text filled with a gradient",
       one(R"({"pictures": [{"text": "Hi", "fill": {"linear": [0, 0, 1, 0],
              "stops": [[0, "#ffffff"], [1, "#000000"]]}}]})"),
       {"Lamp", "colour"}},
      {"line join of no kind",
       one(R"({"pictures": [{"rect": [0, 0, 1, 1], "join": "mitre"}]})"),
       {"Lamp", "mitre"}},
      {"frames of the wrong type", one(R"({"frames": "two"})"), {"Lamp"}},
      {"placement without a class", one(R"({"children": [{"name": "k"}]})"), {"Lamp"}},
      {"a class that holds itself",
       one(R"({"children": [{"name": "again", "class": "Lamp"}]})"),
       {"Lamp", "itself"}},
      {"a class that holds itself through another",
       R"({"symbols": {"Lamp": {"children": [{"name": "s", "class": "Shade"}]},
                       "Shade": {"frames": 2, "children": [{"name": "l", "class": "Lamp", "frames": 2}]}}})",
       {"Lamp", "Shade"}},
      {"no frame rate", R"({"fps": 0, "symbols": {"Leaf": {}}})", {"fps"}},
      {"not JSON", "{\"symbols\": ", {"symbol library"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SymbolLibrary lib;
    // A good library is loaded first, so the final check also shows that a failed load drops the
    // symbols held before it. load() returns nothing on success and the message on failure.
    ASSERT_FALSE(lib.load(kDoorLibrary));
    auto failure = lib.load(r.json);
    ASSERT_TRUE(failure);
    for (auto& m : r.mentions) EXPECT_NE(failure->find(m), std::string::npos) << *failure;
    EXPECT_TRUE(lib.all().empty()) << "a failed load leaves nothing half-loaded";
  }
}

TEST(SymbolLibraryTest, StageRefusesUnknownClasses) {
  SymbolLibrary lib;
  ASSERT_FALSE(lib.load(kDoorLibrary));
  Stage stage(lib);
  // Silences the output only; the errors are still collected in errors(), which the checks below
  // read.
  stage.errorSink = [](const std::string&) {};
  EXPECT_FALSE(stage.start("Window"));
  EXPECT_EQ(stage.create("Window", "w"), nullptr);
  // start() and create() add one error each, and neither stops the stage from starting a known
  // class afterwards.
  ASSERT_EQ(stage.errors().size(), 2u);
  for (auto& e : stage.errors()) EXPECT_NE(e.find("Window"), std::string::npos) << e;
  EXPECT_TRUE(stage.start("Door"));
}

// A script for a frame past the clip's last (or before its first) is a content error naming the clip and
// the frame; the script is dropped and the clip's own frames keep theirs.
TEST(SymbolLibraryTest, AScriptOnAFrameTheClipLacksIsAContentError) {
  SymbolLibrary lib;
  ASSERT_FALSE(lib.load(kDoorLibrary));
  Stage stage(lib);
  stage.errorSink = [](const std::string&) {};
  ASSERT_TRUE(stage.start("Door"));
  Clip& door = stage.root();
  int ran = 0;
  // Door has 6 frames, so 6 is the last valid one. The steps of 1, 10 and 100 would show in the
  // sum which scripts ran; a final 1 means that only the script on frame 6 did, and just once.
  door.setScript(6, [&ran] { ++ran; });
  door.setScript(7, [&ran] { ran += 10; });
  door.setScript(0, [&ran] { ran += 100; });
  ASSERT_EQ(stage.errors().size(), 2u);
  EXPECT_NE(stage.errors()[0].find("Door"), std::string::npos) << stage.errors()[0];
  EXPECT_NE(stage.errors()[0].find("no frame 7"), std::string::npos) << stage.errors()[0];
  EXPECT_NE(stage.errors()[1].find("no frame 0"), std::string::npos) << stage.errors()[1];
  door.gotoAndStop(6);
  EXPECT_EQ(ran, 1);
}

TEST(PictureTest, ContainsFollowsTheShape) {
  struct Row {
    const char* picture;
    double x, y;
    bool inside;
  };
  // A rectangle includes its edges, so (30, 20) is the far corner of the first one and still
  // inside. A fill counts even when fully transparent, whereas a stroke alone does not, not even
  // for a point on the line. An open path is filled as if closed. For the ellipse, (2, 2) gives
  // 0.9 squared plus 0.8 squared, 1.45, which is over 1 and so outside. The middle of the
  // quadratic curve reaches y = 20, between the probes at 15 and 25. Text answers by its box, not
  // its letters.
  const Row rows[] = {
      {R"({"rect": [10, 10, 20, 10], "fill": "#000000"})", 10, 10, true},
      {R"({"rect": [10, 10, 20, 10], "fill": "#000000"})", 30, 20, true},
      {R"({"rect": [10, 10, 20, 10], "fill": "#000000"})", 31, 15, false},
      {R"({"rect": [10, 10, 20, 10], "fill": "#00000000"})", 15, 15, true},
      {R"({"rect": [10, 10, 20, 10], "stroke": "#000000"})", 15, 15, false},
      {R"({"round": [0, 0, 20, 20], "r": 4, "fill": "#000000"})", 10, 10, true},
      {R"({"ellipse": [0, 0, 40, 20], "fill": "#000000"})", 20, 10, true},
      {R"({"ellipse": [0, 0, 40, 20], "fill": "#000000"})", 39, 10, true},
      {R"({"ellipse": [0, 0, 40, 20], "fill": "#000000"})", 2, 2, false},
      {R"({"path": "MLLZ", "pts": [0, 0, 40, 0, 0, 40], "fill": "#000000"})", 5, 5, true},
      {R"({"path": "MLLZ", "pts": [0, 0, 40, 0, 0, 40], "fill": "#000000"})", 30, 30, false},
      {R"({"path": "MLL", "pts": [0, 0, 40, 0, 0, 40], "fill": "#000000"})", 5, 5, true},
      {R"({"path": "ML", "pts": [0, 0, 40, 40], "stroke": "#000000", "width": 8})", 20, 20, false},
      // A bulge: the cubic from (0, 0) to (40, 0) through controls 40 below holds (20, 25), not (20, 35).
      {R"({"path": "MCZ", "pts": [0, 0, 0, 40, 40, 40, 40, 0], "fill": "#000000"})", 20, 25, true},
      {R"({"path": "MCZ", "pts": [0, 0, 0, 40, 40, 40, 40, 0], "fill": "#000000"})", 20, 35, false},
      {R"({"path": "MQZ", "pts": [0, 0, 20, 40, 40, 0], "fill": "#000000"})", 20, 15, true},
      {R"({"path": "MQZ", "pts": [0, 0, 20, 40, 40, 0], "fill": "#000000"})", 20, 25, false},
      // Two squares drawn the same way round: a hole by the even-odd rule only.
      {R"({"path": "MLLLZMLLLZ", "pts": [0, 0, 40, 0, 40, 40, 0, 40, 10, 10, 30, 10, 30, 30, 10, 30],
           "fill": "#000000"})",
       20, 20, true},
      {R"({"path": "MLLLZMLLLZ", "pts": [0, 0, 40, 0, 40, 40, 0, 40, 10, 10, 30, 10, 30, 30, 10, 30],
           "fill": "#000000", "rule": "evenodd"})",
       20, 20, false},
      {R"({"path": "MLLLZMLLLZ", "pts": [0, 0, 40, 0, 40, 40, 0, 40, 10, 10, 30, 10, 30, 30, 10, 30],
           "fill": "#000000", "rule": "evenodd"})",
       5, 20, true},
      {R"({"text": "Menu", "box": [0, 0, 60, 20]})", 50, 10, true},
      {R"({"field": [0, 0, 60, 20]})", 70, 10, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.picture) + " at " + std::to_string(r.x) + "," + std::to_string(r.y));
    SymbolLibrary lib;
    // Wraps the picture as the only one of a symbol, so it passes through the real loader and
    // at(0) is the shape under test.
    ASSERT_FALSE(lib.load(std::string(R"({"symbols": {"P": {"pictures": [)") + r.picture + "]}}}"));
    EXPECT_EQ(lib.find("P")->shapes.at(0).contains(r.x, r.y), r.inside);
  }
}

}  // namespace
}  // namespace er
