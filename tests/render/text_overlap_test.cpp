// The gallery's reading check on small screens made for it: what it must name and what it must let be.
#include "tools/gallery/text_overlap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::TraceStage;

// An opaque room; on it a button with its own label, a picture with a name beside it, and the pieces
// each case shows: a label over the picture's edge, two texts on each other, a text with its shadow, a
// panel hiding a label whole, a panel over half a label, a field holding more than its area, labels too
// small to read on a phone.
const char* const kScreens = R"({"fps": 10, "symbols": {
  "Room": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#202020"}], "children": [
    {"name": "button", "class": "Button", "x": 100, "y": 100},
    {"name": "chest", "class": "Picture", "x": 300, "y": 100},
    {"name": "over", "class": "Tag", "x": 290, "y": 130, "visible": false},
    {"name": "first", "class": "Tag", "x": 500, "y": 300, "visible": false},
    {"name": "second", "class": "Other", "x": 510, "y": 305, "visible": false},
    {"name": "shadowed", "class": "Shadowed", "x": 600, "y": 50, "visible": false},
    {"name": "hiddenTag", "class": "Tag", "x": 100, "y": 300, "visible": false},
    {"name": "cutTag", "class": "Tag", "x": 300, "y": 300, "visible": false},
    {"name": "note", "class": "Note", "x": 500, "y": 380, "visible": false},
    {"name": "cover", "class": "Panel", "x": 90, "y": 290, "visible": false},
    {"name": "halfCover", "class": "Panel", "x": 330, "y": 290, "visible": false},
    {"name": "tiny", "class": "Tiny", "x": 650, "y": 200, "visible": false},
    {"name": "least", "class": "Least", "x": 650, "y": 240, "visible": false},
    {"name": "halved", "class": "Least", "x": 650, "y": 280, "scale": 0.5, "visible": false}]},
  "Button": {"pictures": [{"round": [0, 0, 120, 40], "r": 8, "fill": "#4060a0"},
                          {"text": "Play", "box": [0, 0, 120, 40], "align": "center", "fill": "#ffffff"}]},
  "Picture": {"pictures": [{"rect": [0, 0, 100, 60], "fill": "#806040"}]},
  "Tag": {"pictures": [{"text": "Lens", "box": [0, 0, 60, 20], "fill": "#ffffff"}]},
  "Other": {"pictures": [{"text": "Box", "box": [0, 0, 60, 20], "fill": "#ffffff"}]},
  "Shadowed": {"pictures": [{"text": "Title", "box": [2, 2, 80, 20], "fill": "#000000"},
                            {"text": "Title", "box": [0, 0, 80, 20], "fill": "#ffffff"}]},
  "Note": {"pictures": [{"field": [0, 0, 120, 20], "fill": "#ffffff"}]},
  "Panel": {"pictures": [{"rect": [0, 0, 120, 60], "fill": "#a0a0a0"}]},
  "Tiny": {"pictures": [{"text": "Gear", "size": 10, "box": [0, 0, 60, 14], "fill": "#ffffff"}]},
  "Least": {"pictures": [{"text": "Gear", "size": 14, "box": [0, 0, 60, 18], "fill": "#ffffff"}]}
}})";

struct ReadingCase {
  const char* name;
  std::vector<const char*> shown;
  std::vector<const char*> named;  // a fault must name each of these; none: the screen reads cleanly
  const char* noteText = "";
};

const ReadingCase kCases[] = {
    {"a label on its own button, a picture alone", {}, {}},
    {"a label over the edge of another clip's picture", {"over"}, {"over", "chest", "runs over the edge"}},
    {"two texts on each other", {"first", "second"}, {"first", "second", "meets text"}},
    {"a text and its shadow are one text", {"shadowed"}, {}},
    {"a text hidden whole under a panel drawn above it", {"hiddenTag", "cover"}, {}},
    {"a text cut by a panel over half of it", {"cutTag", "halfCover"}, {"cutTag", "halfCover", "cut by"}},
    {"a field whose words fit its area", {"note"}, {}, "Short"},
    {"a field whose words spill out of its area",
     {"note"},
     {"note", "spills out"},
     "Many words that wrap onto more lines than the area holds"},
    {"a 10 px label", {"tiny"}, {"tiny", "10.0 px high"}},
    {"a 14 px label", {"least"}, {}},
    {"a 14 px label drawn at half its size", {"halved"}, {"halved", "7.0 px high"}},
};

TEST(TextOverlap, NamesTextsThatCannotBeReadCleanlyAndNothingElse) {
  for (const ReadingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TraceStage s(kScreens);
    Clip& room = s.start("Room");
    room.stop();
    for (const char* name : c.shown) room.get(name).visible = true;
    room.get("note").text = c.noteText;
    std::vector<std::string> faults = textFaults(s.stage);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    if (c.named.empty()) {
      EXPECT_TRUE(faults.empty()) << all;
      continue;
    }
    ASSERT_FALSE(faults.empty());
    for (const char* word : c.named) EXPECT_NE(all.find(word), std::string::npos) << word << " in\n" << all;
  }
}

}  // namespace
}  // namespace er
