// Use spots played as a player reaches them: a crafted save puts the world one step before the spot,
// the player opens the view, selects the item and taps the spot. Every member of the table is used and
// must come to rest on its used look with the input gate open again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/driver/clip_path.h"
#include "app/session.h"
#include "saved_world.h"

namespace er {
namespace {

using testing::SavedWorld;
using namespace testing;  // scene frames

std::string failure(const ScriptRun& r) { return r.out + r.err; }
MyVar& my(Driver& d) { return d.app()->session().myVar(); }

List without(List l, int k) {
  l.erase(std::remove(l.begin() + 1, l.end(), Value(k)), l.end());
  return l;
}

struct SpotCase {
  const char* cls;
  int scene;
  List MyVarFields::*list;
  int view;          // the zoom view opened to reach the spot; 0: it lies on a closed look
  std::string path;  // of the spot, from the root
  int item;
  int lastFrame;
  int released = 0;     // the item of its pt2
  bool retires = true;  // taking the released item removes the view from the list
  std::function<void(MyVarFields&)> prepare = {};
  std::string after = {};  // further checks once the spot rests on its used look
};

const SpotCase kSpots[] = {
    {"Symbol60_201", kMain, &MyVarFields::MArr1, 3, "board.m3.Symbol60_201", 5, 20, 6},
    {"Symbol54_237", kMain, &MyVarFields::MArr1, 14, "board.m14.Symbol54_237", 2, 11, 10, true,
     [](MyVarFields& w) { put(w.ObjArr, 9, 0), put(w.HitArr, 9, 0); }},
    {"Symbol58_277", kMain, &MyVarFields::MArr1, 11, "board.m11.Symbol58_277", 41, 24, 4},
    // View 19 never joins the list in a game; a save that remembers it open reaches the spot.
    {"Symbol76_231", kMain, &MyVarFields::MArr1, 19, "board.m19.Symbol76_231", 11, 10, 57, true,
     [](MyVarFields& w) { w.TopCount = 19; }},
    {"Symbol385_1069", kF9, &MyVarFields::MArr4, 0, "board.m1.Symbol385_1069", 11, 68, 57, false},
    {"Symbol85copy2_765", kF1, &MyVarFields::MArr2, 10, "board.m10.Symbol85copy2_765", 13, 45, 25, true,
     [](MyVarFields& w) {
       for (int spent : {23, 27}) put(w.ObjArr, spent, 0), put(w.HitArr, spent, 0);
     }},
    {"Symbol85copy_770", kF1, &MyVarFields::MArr2, 10, "board.m10.cabinet.Symbol85copy_770", 26, 30, 27, true,
     [](MyVarFields& w) {
       put(w.ObjArr, 23, 0), put(w.HitArr, 23, 0);
       // item 25 goes with the solution of the lights
       put(w.ObjArr, 25, 0), put(w.PuzzleArr, 3, "Done");
     }},
    {"Symbol86_780", kF1, &MyVarFields::MArr2, 11, "board.m11.Symbol86_780", 12, 11, 13},
    {"Symbol89_920", kF5, &MyVarFields::MArr6, 1, "board.m1.Symbol89_920", 20, 38, 32},
    {"Symbol94_987", kF5, &MyVarFields::MArr6, 2, "board.m2.Symbol94_987", 27, 30, 35},
    {"Symbol98_1029", kF3, &MyVarFields::MArr8, 2, "board.m2.Symbol98_1029", 42, 30, 43},
    {"s_338", kMain, &MyVarFields::MArr1, 17, "board.m17.s_338", 9, 24, 47},
    {"Symbol127_1049", kF3, &MyVarFields::MArr8, 1, "board.m1.Symbol127_1049", 28, 15, 41},
    {"Symbol64_329", kMain, &MyVarFields::MArr1, 21, "board.m21.Symbol64_329", 36, 27, 53},
    {"Symbol79_803", kF1, &MyVarFields::MArr2, 5, "board.m5.Symbol79_803", 23, 2, 24},
    {"Symbol236_1002", kF5, &MyVarFields::MArr6, 0, "board.m3.Symbol236_1002", 47, 44},
    {"Symbol62_122",
     kMain,
     &MyVarFields::MArr1,
     4,
     "board.m4.Symbol62_122",
     48,
     27,
     0,
     false,
     {},
     "expect board.m4.frame == 3\n"},
    // Opens view 9, whose spot's opening animation frees the gate.
    {"Symbol221_348",
     kMain,
     &MyVarFields::MArr1,
     14,
     "board.m14.Symbol221_348",
     52,
     87,
     0,
     false,
     {},
     "expect board.m14.frame == 3\n"
     "expect MyVar.TopCount == 9\n"
     "expect board.m9.frame == 2\n"
     "wait-until board.m9.Symbol63_358.frame == 28 3000\n"},
    {"Symbol63_358", kMain, &MyVarFields::MArr1, 9, "board.m9.Symbol63_358", 24, 52, 0, false,
     [](MyVarFields& w) { put(w.openArr, 11, 0); },
     "expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 15, 16, 17, 20, 10, 11, 12, 21, 3]\n"},
    // A save holding one of the five already: the use leaves it a member once.
    {"Symbol63_358", kMain, &MyVarFields::MArr1, 9, "board.m9.Symbol63_358", 24, 52, 0, false,
     [](MyVarFields& w) { put(w.openArr, 11, 0), w.MArr1.push_back(10); },
     "expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 15, 16, 17, 20, 10, 11, 12, 21, 3]\n"},
    // The view itself: the spot lies on its closed look and its use makes the view a member.
    {"Symbol3_95", kMain, &MyVarFields::MArr1, 0, "board.m2", 55, 3, 0, false,
     [](MyVarFields& w) { put(w.HitArr, 24, 0); },
     "expect MyVar.MArr1 == [\"\", 4, 6, 13, 14, 15, 16, 17, 20, 10, 11, 12, 21, 3, 2]\n"
     "expect board.d2.frame == 1\n"
     "tap board.d2\n"
     "expect board.m2.frame == 2\n"
     "tap board.m2.Down_btn\n"
     "expect board.m2.frame == 3\n"},
};

TEST(UseSpots, EachSpotTakesItsItemPlaysToItsUsedLookAndOpensTheGateAgain) {
  for (const SpotCase& c : kSpots) {
    SCOPED_TRACE(c.cls);
    SavedWorld w;
    List& list = w.world.*c.list;
    if (c.view && std::find(list.begin() + 1, list.end(), Value(c.view)) == list.end())
      list.push_back(c.view);
    w.hold({c.item});
    if (c.prepare) c.prepare(w.world);
    List before = list;
    auto r = w.continueIn(c.scene);
    ASSERT_EQ(r.exit, 0) << failure(r);
    std::string open =
        c.view && w.world.TopCount != c.view ? "tap board.d" + std::to_string(c.view) + "\n" : "";
    std::string n = std::to_string(c.item);
    r = w.play(open + "select " + n + "\ntap " + c.path +
               ".mc1\n"
               "expect gate == closed\n"
               "expect MyVar.HitArr[" +
               n +
               "] == 0\n"
               "expect MyVar.array == []\n"
               "wait-until " +
               c.path + ".frame == " + std::to_string(c.lastFrame) +
               " 6000\n"
               "wait-until gate == open 3000\n" +
               c.after);
    ASSERT_EQ(r.exit, 0) << failure(r);
    if (!c.released) continue;
    std::string g = std::to_string(c.released);
    r = w.play("tap " + c.path + ".pt2\nwait-until gate == open 2000\nexpect MyVar.ObjArr[" + g +
               "] == 0\nexpect MyVar.array == [" + g + "]\n");
    ASSERT_EQ(r.exit, 0) << failure(r);
    EXPECT_EQ(my(w.driver()).*c.list, c.retires ? without(before, c.view) : before);
    const auto& errors = w.driver().app()->session().stage().errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

// The same spots built in their used state: a save in which the item was used and the released item
// taken shows the used look at once, the released item gone, and leaves the gate open.
TEST(UseSpots, AUsedSpotRevisitedShowsItsLastFrameAtOnceWithoutItsTakenPickup) {
  for (const SpotCase& c : kSpots) {
    SCOPED_TRACE(c.cls);
    if (std::string(c.cls) == "Symbol3_95") continue;  // its closed look is tested below
    SavedWorld w;
    List& list = w.world.*c.list;
    if (c.view && std::find(list.begin() + 1, list.end(), Value(c.view)) == list.end())
      list.push_back(c.view);
    if (c.prepare) c.prepare(w.world);
    put(w.world.HitArr, c.item, 0);
    if (c.released) w.hold({c.released});
    auto r = w.continueIn(c.scene);
    ASSERT_EQ(r.exit, 0) << failure(r);
    std::string open =
        c.view && w.world.TopCount != c.view ? "tap board.d" + std::to_string(c.view) + "\n" : "";
    r = w.play(open + "expect " + c.path + ".frame == " + std::to_string(c.lastFrame) +
               "\nexpect gate == open\n" +
               (c.released ? "expect " + c.path + ".pt2.visible == false\n" : std::string()) + "wait 3000\n" +
               "expect " + c.path + ".frame == " + std::to_string(c.lastFrame) + "\nexpect gate == open\n");
    EXPECT_EQ(r.exit, 0) << failure(r);
    const auto& errors = w.driver().app()->session().stage().errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

// Opened as a player opens it, each view shows its spot as the thing the view is about: within the
// framed panel, and with a lock a finger cannot miss.
TEST(UseSpots, EachOpenViewShowsItsSpotLargeWithinItsPanel) {
  const Rect panel{130, 62, 640, 330};
  for (const SpotCase& c : kSpots) {
    if (!c.view || c.path.rfind("board.m", 0) != 0) continue;
    SCOPED_TRACE(c.cls);
    SavedWorld w;
    List& list = w.world.*c.list;
    if (std::find(list.begin() + 1, list.end(), Value(c.view)) == list.end()) list.push_back(c.view);
    if (c.prepare) c.prepare(w.world);
    ASSERT_EQ(w.continueIn(c.scene).exit, 0);
    if (w.world.TopCount != c.view) {
      ASSERT_EQ(w.play("tap board.d" + std::to_string(c.view) + "\n").exit, 0);
    }
    Stage& stage = w.driver().app()->session().stage();
    Clip* spot = findClip(stage.root(), c.path).clip;
    Clip* lock = findClip(stage.root(), c.path + ".mc1").clip;
    ASSERT_TRUE(spot && lock);
    Rect s = stage.stageBounds(*spot), l = stage.stageBounds(*lock);
    EXPECT_GE(l.w, 54) << "lock " << l.w << " x " << l.h;
    EXPECT_GE(l.h, 54) << "lock " << l.w << " x " << l.h;
    EXPECT_TRUE(panel.contains(s.x, s.y) && panel.contains(s.x + s.w, s.y + s.h))
        << "spot at " << s.x << ", " << s.y << ", " << s.w << " x " << s.h;
  }
}

}  // namespace
}  // namespace er
