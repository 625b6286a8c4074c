#include "app/explore/actions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>

#include "app/driver/clip_path.h"
#include "app/explore/puzzle_solutions.h"
#include "app/explore/route_memory.h"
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

constexpr int kLookDepth = 3;

void hashLook(const Clip& c, int depth, uint64_t& h) {
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  // A playing clip shows a new frame at every tick: only a stopped one shows a state.
  mix(c.isPlaying() ? 0 : uint64_t(c.currentFrame()));
  mix(c.visible ? 1 : 2);
  if (depth == 0) return;
  for (const ClipPtr& k : c.children()) hashLook(*k, depth - 1, h);
  mix(3);
}

// What an item tried on a place may depend on: the place's frame and its parts as they show. The
// pieces of a puzzle face change their pictures at every tap, and no item is tried on them twice.
std::string lookOf(const Clip& c) {
  if (c.parent() && isPuzzleFace(*c.parent())) return "";
  uint64_t h = 14695981039346656037ull;
  hashLook(c, kLookDepth, h);
  return std::to_string(h);
}

// findClip(root, pathOf(c)) finds c itself: every name on the way up is its holder's first child of
// that name. Names that a path would not carry as they are (empty, with a dot or blanks at an end) and a
// root not called "root" are left to findClip.
bool pathNamesAlone(Stage& stage, Clip& c) {
  Clip* at = &c;
  for (; at->parent(); at = at->parent()) {
    const std::string& name = at->name();
    if (name.empty() || name.find('.') != std::string::npos || std::isspace((unsigned char)name.front()) ||
        std::isspace((unsigned char)name.back()))
      return findClip(stage.root(), pathOf(c)).clip == &c;
    if (at->parent()->child(name) != at) return false;
  }
  if (at != &stage.root() || at->name() != "root") return findClip(stage.root(), pathOf(c)).clip == &c;
  return true;
}

// A control that listens, with the centre of its visible area: reached when the hit test there lands
// on it or inside it.
struct Candidate {
  Clip* clip;
  std::pair<double, double> centre;
};

void candidates(Stage& stage, Clip& c, const Rect& onStage, std::vector<Candidate>& out) {
  if (!c.visible) return;
  if (c.parent() == &stage.root() && c.name() == kStrip) return;
  if (c.buttonMode && listens(c) && !leavesTheGame(c)) {
    Rect area = intersect(stage.stageBounds(c), onStage);
    if (!area.empty()) out.push_back({&c, {area.x + area.w / 2, area.y + area.h / 2}});
  }
  for (const ClipPtr& k : c.children()) candidates(stage, *k, onStage, out);
}

Rect stageRect(const Stage& stage) {
  return {0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
}

}  // namespace

std::vector<Control> reachableControls(Stage& stage) {
  std::vector<Candidate> found;
  candidates(stage, stage.root(), stageRect(stage), found);
  // Every centre hit tested as the pointer would find it there, the tree looked at once for all.
  std::vector<std::pair<double, double>> centres;
  centres.reserve(found.size());
  for (const Candidate& k : found) centres.push_back(k.centre);
  std::vector<Clip*> hits;
  stage.hitTest(centres, hits);
  std::vector<Control> out;
  out.reserve(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    Clip& c = *found[i].clip;
    if (!inside(hits[i], c)) continue;
    auto [x, y] = found[i].centre;
    std::string path = pathOf(c);
    std::string line =
        pathNamesAlone(stage, c) ? "tap " + path : "tap-at " + number(x) + " " + number(y) + " # " + path;
    bool place = takesItems(c);
    out.push_back({.clip = &c, .tapLine = line, .usePlace = place, .look = place ? lookOf(c) : ""});
  }
  return out;
}

std::vector<int> itemsInStrip(Stage& stage, const MyVar& my) {
  std::vector<int> items;
  Clip* strip = stage.root().child(kStrip);
  if (!strip || !strip->visible) return items;
  for (const char* arrow : {"Up_Arr", "Down_Arr"}) {
    Clip* a = strip->child(arrow);
    if (!a || !a->visible || !reached(stage, *a, stageRect(stage))) return items;
  }
  const Rect onStage = stageRect(stage);
  Clip* content = strip->child("content");
  const std::vector<Clip*> icons = content ? content->numberedChildren("md", 128) : std::vector<Clip*>{};
  std::set<int> seen;
  for (const Value& v : my.array) {
    if (!v.isNumber()) continue;
    int id = int(v.number());
    if (!seen.insert(id).second) continue;
    // Where `item N` leads: pannals.content.mdN (the icons found in one pass, each checked by name).
    const std::string name = "md" + std::to_string(id);
    Clip* icon = size_t(id) < icons.size() && icons[size_t(id)] && icons[size_t(id)]->name() == name
                     ? icons[size_t(id)]
                 : content ? content->child(name)
                           : nullptr;
    if (!icon) continue;
    Rect b = stage.stageBounds(*icon);
    if (b.empty() || b.x < onStage.x || b.x + b.w > onStage.x + onStage.w) continue;
    items.push_back(id);
  }
  return items;
}

std::vector<Action> possibleActions(const std::vector<Control>& controls, const std::vector<int>& items) {
  std::vector<const Control*> places;
  std::vector<uint64_t> memos;
  for (const Control& c : controls)
    if (c.usePlace) places.push_back(&c), memos.push_back(placeMemo(c.tapLine, c.look));
  std::vector<Action> actions;
  actions.reserve(controls.size() + items.size() * (1 + places.size()));
  for (const Control& c : controls) actions.push_back({.key = c.tapLine, .lines = {c.tapLine}});
  for (int id : items) {
    std::string select = "select " + std::to_string(id);
    actions.push_back({.key = select, .lines = {select}, .item = id});
    for (size_t k = 0; k < places.size(); ++k)
      actions.push_back({.item = id, .use = true, .place = memos[k], .placeTap = places[k]->tapLine});
  }
  return actions;
}

std::string keyOf(const Action& a) {
  return a.use ? "use " + std::to_string(a.item) + " " + a.placeTap : a.key;
}

std::vector<std::string> linesOf(const Action& a) {
  if (a.use) return {"select " + std::to_string(a.item), a.placeTap};
  return a.lines;
}

}  // namespace er::explore
