// The pointer commands and item selection: every touch goes through the stage's own hit testing, so a
// tap lands on whatever lies on top at that point, and the hit log says what that was.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/driver/clip_path.h"
#include "app/driver/driver.h"
#include "runtime/geometry.h"
#include "shell/ads.h"

namespace er {

namespace {

// One page of the inventory strip's content shows at a time; pages are this high in the strip's own
// coordinates, and the page buttons move the content by one page.
constexpr double kStripPageHeight = 390;
constexpr int kMostPageMoves = 8;  // five pages: four moves reach any of them from any other
constexpr int64_t kPageMoveMs = 500;

std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string describe(const Clip* c) { return c ? pathOf(*c) + " (" + c->className() + ")" : "nothing"; }

bool hiddenOnTheWay(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible) return true;
  return false;
}

std::optional<double> coordinate(const std::string& word) {
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  // A stage point is finite: "nan" or "inf" would reach hit testing and the flights that start there.
  if (word.empty() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

void Driver::pointer(Gesture g, double x, double y, const std::string& label) {
  Stage& stage = session().stage();
  using Seen = HostInputObserver::Pointer;
  HostInputObserver* seen = recording_ ? &recording_->recorder() : nullptr;
  // Nothing is looked up for a log no one reads (the explorer's touches).
  const bool logged = options_.hitLog || options_.echo;
  // Described and held before any handler runs: a handler may take the clip off the stage.
  Clip* first = logged ? stage.hitTest(x, y) : nullptr;
  ClipPtr firstHeld = first ? first->shared_from_this() : nullptr;
  std::string entry = logged ? label + (g == Gesture::Move ? " -> over " : " -> hit ") + describe(first) : "";
  if (seen && g == Gesture::Move) seen->pointer(Seen::Move, x, y);
  if (g == Gesture::Tap || g == Gesture::Press) {
    if (seen) seen->pointer(Seen::Down, x, y);
    stage.pointerDown(x, y);
  }
  if (g == Gesture::Tap || g == Gesture::Release) {
    if (seen) seen->pointer(Seen::Up, x, y);
    if (logged && g == Gesture::Tap) {
      Clip* up = stage.hitTest(x, y);
      if (up != firstHeld.get()) entry += ", released on " + describe(up);
    }
    stage.pointerUp(x, y);
  }
  if (!logged) return;
  hits_.push_back(entry);
  say("  " + entry);
}

Driver::Step Driver::pointAt(Gesture g, const std::string& path, const std::string& label) {
  Stage& stage = session().stage();
  ClipLookup found = findClip(stage.root(), path);
  if (!found.clip) {
    if (found.malformed) return StepFailure{"", "", found.missing};
    return StepFailure{"a clip at " + path, found.missing, ""};
  }
  Rect bounds = stage.stageBounds(*found.clip);
  Rect onStage{0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
  Rect area = intersect(bounds, onStage);
  if (area.empty()) {
    std::string why = hiddenOnTheWay(*found.clip) ? "it or a holder is hidden"
                      : bounds.empty()
                          ? "it shows nothing"
                          : "it lies off stage at x " + number(bounds.x) + ", y " + number(bounds.y) + ", " +
                                number(bounds.w) + " x " + number(bounds.h);
    return StepFailure{"a visible area to touch on " + path, path + " has no visible area (" + why + ")", ""};
  }
  pointer(g, area.x + area.w / 2, area.y + area.h / 2, label);
  return std::nullopt;
}

Driver::Step Driver::tapAt(const Args& a) {
  std::optional<double> x = coordinate(a.words[0]), y = coordinate(a.words[1]);
  if (!x || !y) return StepFailure{"", "", "tap-at takes two stage coordinates, found \"" + a.rest + "\""};
  pointer(Gesture::Tap, *x, *y, "tap-at " + a.rest);
  return std::nullopt;
}

// A recording's pointer: down and up as a finger's, a move while down only said in the hit log (the
// stage takes no moves).
Driver::Step Driver::pointerAt(const Args& a) {
  const std::string& phase = a.words[0];
  std::optional<double> x = coordinate(a.words[1]), y = coordinate(a.words[2]);
  Gesture g = phase == "down" ? Gesture::Press : phase == "up" ? Gesture::Release : Gesture::Move;
  if ((phase != "down" && phase != "up" && phase != "move") || !x || !y)
    return StepFailure{"", "",
                       "usage: pointer down|move|up X Y (stage coordinates), found \"" + a.rest + "\""};
  pointer(g, *x, *y, "pointer " + a.rest);
  return std::nullopt;
}

Driver::Step Driver::select(const Args& a) {
  const std::string& n = a.words[0];
  if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 6)
    return StepFailure{"", "", "select takes an item number, found \"" + n + "\""};
  const Value id(std::atoi(n.c_str()));
  const List& held = session().myVar().array;
  if (std::find(held.begin(), held.end(), id) == held.end())
    return StepFailure{"item " + n + " held (in MyVar.array)", "MyVar.array is " + Value(held).toString(),
                       ""};

  const std::string iconPath = "item " + n;
  Stage& stage = session().stage();
  ClipLookup icon = findClip(stage.root(), iconPath);
  if (!icon.clip) return StepFailure{"the icon of item " + n, icon.missing, ""};

  if (Step failed = pageStripTo(*icon.clip, n, PageBy::Taps)) return failed;
  if (icon.clip->currentFrame() == 2) return std::nullopt;  // already the selected item
  return pointAt(Gesture::Tap, iconPath, "select " + n);
}

// Pages the strip as a player would until the icon of item n shows. Without page buttons there is only
// the first page.
Driver::Step Driver::pageStripTo(Clip& icon, const std::string& n, PageBy by) {
  Stage& stage = session().stage();
  ClipLookup strip = findClip(stage.root(), "pannals");
  Clip* next = strip.clip ? strip.clip->child("Up_Arr") : nullptr;
  Clip* previous = strip.clip ? strip.clip->child("Down_Arr") : nullptr;
  for (int moves = 0; next && previous && moves <= kMostPageMoves; ++moves) {
    Rect b = stage.stageBounds(icon);
    if (b.empty()) break;
    double pageY = stage.toLocal(*strip.clip, b.x + b.w / 2, b.y + b.h / 2).second;
    if (pageY >= 0 && pageY < kStripPageHeight) break;
    if (moves == kMostPageMoves)
      return StepFailure{"the icon of item " + n + " on a page of the strip",
                         "it stays at y " + number(pageY) + " of the strip after " +
                             std::to_string(kMostPageMoves) + " page moves",
                         ""};
    bool down = pageY >= kStripPageHeight;
    if (by == PageBy::Keys) {
      if (Step failed = key(Args{{down ? "PageDown" : "PageUp"}, down ? "PageDown" : "PageUp"}))
        return failed;
    } else {
      const std::string button = down ? "pannals.Up_Arr" : "pannals.Down_Arr";
      if (Step failed = pointAt(Gesture::Tap, button, "select " + n + ": page " + (down ? "on" : "back")))
        return failed;
    }
    // A page move is over when its tween has ended and the strip has opened the gate again; from a
    // clock off the frame ticks that can take a tick longer than the move itself.
    advance(kPageMoveMs);
    Clip* content = strip.clip->child("content");
    auto moving = [&] { return !stage.root().mouseChildren || (content && stage.tweening(*content)); };
    for (int64_t extra = 0; extra < kPageMoveMs && moving();) {
      int64_t step = (stage.frameTicks() + 1) * 1000 / stage.fps() - stage.now();
      advance(std::max<int64_t>(step, 1));
      extra += std::max<int64_t>(step, 1);
    }
  }
  return std::nullopt;
}

}  // namespace er
