// The gallery's touch check on small screens made for it: targets too small beside their neighbours, and
// the overlay's pictures over the game's controls, with the banner placed as the house places it.
#include "tools/gallery/tap_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/house/house_ads.h"
#include "tests/runtime/trace_stage.h"

namespace er {
namespace {

using testing::TraceStage;

// An opaque room that takes no touch; every control is hidden until a case shows it. "back" is a view's
// back button reaching into the banner's band at the foot of the stage, "raisedBack" one ending above it;
// "inner" is a small button on a panel that listens itself.
const char* const kScreens = R"({"fps": 10, "symbols": {
  "Room": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#202020"}], "children": [
    {"name": "back", "class": "Back", "x": 470, "y": 412, "visible": false},
    {"name": "raisedBack", "class": "RaisedBack", "x": 470, "y": 412, "visible": false},
    {"name": "small", "class": "Small", "x": 300, "y": 200, "visible": false},
    {"name": "near", "class": "Small", "x": 340, "y": 200, "visible": false},
    {"name": "far", "class": "Small", "x": 400, "y": 200, "visible": false},
    {"name": "big", "class": "Big", "x": 500, "y": 100, "visible": false},
    {"name": "bigNear", "class": "Big", "x": 562, "y": 100, "visible": false},
    {"name": "panel", "class": "Panel", "x": 100, "y": 200, "visible": false}]},
  "Back": {"pictures": [{"round": [0, 0, 120, 46], "r": 23, "fill": "#c0483f"}]},
  "RaisedBack": {"pictures": [{"round": [0, -20, 120, 54], "r": 26, "fill": "#c0483f"}]},
  "Small": {"pictures": [{"rect": [0, 0, 30, 30], "fill": "#4060a0"}]},
  "Big": {"pictures": [{"rect": [0, 0, 60, 60], "fill": "#4060a0"}]},
  "Panel": {"pictures": [{"rect": [0, 0, 150, 100], "fill": "#806040"}],
            "children": [{"name": "inner", "class": "Small", "x": 10, "y": 10}]},
  "Banner": {"pictures": [{"rect": [0, 0, 708, 32], "fill": "#2b1f2a"}]},
  "Card": {"pictures": [{"rect": [0, 0, 800, 480], "fill": "#1d1622"}]},
  "Sticker": {"pictures": [{"rect": [0, 0, 20, 20], "fill": "#e0b04a"}]}
}})";

enum class Over { Nothing, Banner, Card, Sticker };

struct TouchCase {
  const char* name;
  std::vector<const char*> shown;
  Over over;
  std::vector<const char*> named;  // a fault must name each of these; none: every control is usable
};

const TouchCase kCases[] = {
    {"a 30 px target with no neighbour near", {"small"}, Over::Nothing, {}},
    {"a 30 px target 10 px from another",
     {"small", "near"},
     Over::Nothing,
     {"root.small", "root.near", "smaller than"}},
    {"a 30 px target 70 px from another", {"small", "far"}, Over::Nothing, {}},
    {"two targets of a finger's size 2 px apart", {"big", "bigNear"}, Over::Nothing, {}},
    {"a small target on the listening panel that holds it", {"panel"}, Over::Nothing, {}},
    {"the banner over a back button reaching into its band",
     {"back"},
     Over::Banner,
     {"overlay.banner", "root.back", "lies over"}},
    {"the banner below a back button ending above its band", {"raisedBack"}, Over::Banner, {}},
    {"a card filling the stage is a screen of its own", {"back", "small"}, Over::Card, {}},
    {"a picture that takes the touch over a control's middle",
     {"big"},
     Over::Sticker,
     {"overlay.sticker", "root.big", "lies over"}},
};

TEST(TapTargets, NamesControlsAFingerCannotUseAndNothingElse) {
  for (const TouchCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TraceStage s(kScreens);
    Clip& room = s.start("Room");
    room.stop();
    for (const char* name : c.shown) room.get(name).visible = true;
    for (Clip* control :
         {&room.get("back"), &room.get("raisedBack"), &room.get("small"), &room.get("near"), &room.get("far"),
          &room.get("big"), &room.get("bigNear"), &room.get("panel"), &room.get("panel").get("inner")}) {
      control->buttonMode = true;
      control->on("press", "pressed", [] {});
    }
    if (c.over == Over::Banner) {
      ClipPtr banner = s.stage.create("Banner", "banner");
      placeHouseBanner(*banner, false);
      s.stage.overlay().addChild(banner);
    } else if (c.over == Over::Card) {
      s.stage.overlay().addChild(s.stage.create("Card", "card"));
    } else if (c.over == Over::Sticker) {
      ClipPtr sticker = s.stage.create("Sticker", "sticker");
      sticker->x = 520, sticker->y = 120;
      s.stage.overlay().addChild(sticker);
    }
    std::vector<std::string> faults = targetFaults(s.stage);
    for (const std::string& f : overlayFaults(s.stage)) faults.push_back(f);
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

// The check finds what a player can reach: a hidden control and one under a card are not targets.
TEST(TapTargets, FindsTheControlsThePointerReaches) {
  TraceStage s(kScreens);
  Clip& room = s.start("Room");
  room.stop();
  for (const char* name : {"small", "far", "big"}) {
    Clip& c = room.get(name);
    c.visible = std::string(name) != "far";
    c.on("click", "clicked", [] {});
  }
  std::vector<std::string> found;
  for (const TapTarget& t : tapTargets(s.stage)) found.push_back(t.clip->name());
  EXPECT_EQ(found, (std::vector<std::string>{"small", "big"}));
  s.stage.overlay().addChild(s.stage.create("Card", "card"));
  EXPECT_TRUE(tapTargets(s.stage).empty());
}

}  // namespace
}  // namespace er
