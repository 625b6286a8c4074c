#include "app/explore/actions.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "app/driver/clip_path.h"
#include "runtime/geometry.h"

namespace er::explore {

namespace {

struct Wiring {
  const char* event;
  const char* handler;
};

// Controls that end the game for this run or lead out of it.
constexpr std::array<Wiring, 6> kLeaveTheGame{{
    {"press", "rateFun"},      // the store's rating page
    {"click", "walk_fun"},     // the walkthrough offer: a video advertisement, then a web page
    {"click", "okBtnFun"},     // the notice's button closes the app
    {"press", "playNow1"},     // a new game discards the save
    {"press", "playNow"},      // play again
    {"click", "loadbtn_fun"},  // continue: only after a relaunch, which the run does itself
}};

// Click controls that no player would try an item on: they open, close or page things.
constexpr std::array<const char*, 12> kNoPlaceForItems{"m_fun1",    "dfun",      "Down_btnFun", "hintFun",
                                                       "mFun",      "rc_fun",    "mc_fun",      "menuTween",
                                                       "ddown_fun", "bg_sndFun", "e_sndFun",    "walk_fun"};

// The strip is played through `select`, which pages it as a player would.
constexpr const char* kStrip = "pannals";

bool listens(const Clip& c) { return c.hasListeners("press") || c.hasListeners("click"); }

bool leavesTheGame(const Clip& c) {
  return std::any_of(kLeaveTheGame.begin(), kLeaveTheGame.end(),
                     [&](const Wiring& w) { return c.wired(w.event, w.handler); });
}

bool takesItems(const Clip& c) {
  if (!c.hasListeners("click")) return false;
  return std::none_of(kNoPlaceForItems.begin(), kNoPlaceForItems.end(),
                      [&](const char* h) { return c.wired("click", h); });
}

bool inside(const Clip* inner, const Clip& outer) {
  for (const Clip* p = inner; p; p = p->parent())
    if (p == &outer) return true;
  return false;
}

std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The pointer reaches the control at the centre of its visible area.
bool reached(Stage& stage, Clip& c, const Rect& onStage, double* x = nullptr, double* y = nullptr) {
  Rect area = intersect(stage.stageBounds(c), onStage);
  if (area.empty()) return false;
  double cx = area.x + area.w / 2, cy = area.y + area.h / 2;
  if (x) *x = cx, *y = cy;
  return inside(stage.hitTest(cx, cy), c);
}

void collect(Stage& stage, Clip& c, const Rect& onStage, std::vector<Control>& out) {
  if (!c.visible) return;
  if (c.parent() == &stage.root() && c.name() == kStrip) return;
  if (c.buttonMode && listens(c) && !leavesTheGame(c)) {
    double x = 0, y = 0;
    if (reached(stage, c, onStage, &x, &y)) {
      std::string path = pathOf(c);
      std::string line = findClip(stage.root(), path).clip == &c
                             ? "tap " + path
                             : "tap-at " + number(x) + " " + number(y) + " # " + path;
      out.push_back({.clip = &c, .tapLine = line, .usePlace = takesItems(c)});
    }
  }
  for (const ClipPtr& k : c.children()) collect(stage, *k, onStage, out);
}

Rect stageRect(const Stage& stage) {
  return {0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
}

}  // namespace

std::vector<Control> reachableControls(Stage& stage) {
  std::vector<Control> out;
  collect(stage, stage.root(), stageRect(stage), out);
  return out;
}

bool stripInReach(Stage& stage) {
  Clip* strip = stage.root().child(kStrip);
  if (!strip || !strip->visible) return false;
  for (const char* arrow : {"Up_Arr", "Down_Arr"}) {
    Clip* a = strip->child(arrow);
    if (!a || !a->visible || !reached(stage, *a, stageRect(stage))) return false;
  }
  return true;
}

std::vector<Action> possibleActions(const std::vector<Control>& controls, const MyVar& my, bool strip) {
  std::vector<Action> actions;
  for (const Control& c : controls) actions.push_back({.key = c.tapLine, .lines = {c.tapLine}});
  if (!strip) return actions;
  std::set<int> seen;
  for (const Value& v : my.array) {
    if (!v.isNumber()) continue;
    int id = int(v.number());
    if (!seen.insert(id).second) continue;
    std::string select = "select " + std::to_string(id);
    actions.push_back({.key = select, .lines = {select}});
    for (const Control& c : controls)
      if (c.usePlace)
        actions.push_back(
            {.key = "use " + std::to_string(id) + " " + c.tapLine, .lines = {select, c.tapLine}});
  }
  return actions;
}

}  // namespace er::explore
