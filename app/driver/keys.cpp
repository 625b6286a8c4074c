// Play without a pointer: the keys as the window and the page deliver them, and moving the focus onto a
// named clip by Tab alone.
#include <string>

#include "app/driver/clip_path.h"
#include "app/driver/driver.h"
#include "inventory/inventory.h"
#include "shell/context.h"

namespace er {

namespace {

// Turns key names into down and up events for the session's KeyPlay, while Escape goes to the
// lifecycle double instead. focusTo() repeats key() with Tab until the wanted clip holds the
// focus. For an item icon it first has pageStripTo() turn the strip's pages, which presses PageUp
// or PageDown through the same key(). A press can end the app, so focusTo() asks app() again
// before it looks at the focus.
struct KeyName {
  const char* name;
  Key key;
  bool shift = false;
};
// Names match exactly, case included. Escape is absent because key() handles it before the table
// is searched.
constexpr KeyName kKeyNames[] = {
    {"Tab", Key::Tab},       {"Shift+Tab", Key::Tab, true},
    {"Enter", Key::Enter},   {"Space", Key::Space},
    {"1", Key::Digit1},      {"2", Key::Digit2},
    {"3", Key::Digit3},      {"4", Key::Digit4},
    {"5", Key::Digit5},      {"6", Key::Digit6},
    {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
    {"Left", Key::Left},     {"Right", Key::Right},
    {"Up", Key::Up},         {"Down", Key::Down},
};

std::string keyList() {
  std::string out = "Escape";
  for (const KeyName& k : kKeyNames) out += std::string(", ") + k.name;
  return out;
}

// Tab presses after which a focus that never came back to where it started is given up.
constexpr int kMostTabs = 400;

}  // namespace

void Driver::followFocus() {
  if (app()) session().context().keys().follow();
}

Driver::Step Driver::key(const Args& a) {
  if (a.words.size() > 2 || (a.words.size() == 2 && a.words[1] != "down" && a.words[1] != "up"))
    return StepFailure{"", "", "usage: key NAME [down|up]"};
  const std::string& name = a.words[0];
  // Without a second word both are true and the key is tapped; "down" alone leaves it held until a
  // later "up".
  const bool down = a.words.size() < 2 || a.words[1] == "down", up = a.words.size() < 2 || a.words[1] == "up";
  if (name == "Escape") {
    // Back acts on the down half only, so "key Escape up" succeeds and does nothing.
    if (down) doubles().lifecycle.key(kBackKey);
    return std::nullopt;
  }
  for (const KeyName& k : kKeyNames) {
    if (name != k.name) continue;
    KeyPlay& keys = session().context().keys();
    if (down) keys.key({.key = k.key, .down = true, .shift = k.shift});
    // The key's own handlers may have ended nothing, but a tap may have changed the screen.
    if (up && app()) keys.key({.key = k.key, .down = false, .shift = k.shift});
    say("  key " + name + " -> focus " + (keys.focused() ? tapPathOf(*keys.focused()) : "none"));
    return std::nullopt;
  }
  return StepFailure{"", "", "unknown key \"" + name + "\" (one of " + keyList() + ")"};
}

Driver::Step Driver::focusTo(const Args& a) {
  Stage& stage = session().stage();
  ClipLookup found = findClip(stage.root(), a.rest);
  if (!found.clip) {
    if (found.malformed) return StepFailure{"", "", found.missing};
    return StepFailure{"a clip at " + a.rest, found.missing, ""};
  }
  // Held for the whole walk: handlers run by the keys may drop the clip, and the loop compares its
  // address.
  ClipPtr target = found.clip->shared_from_this();
  KeyPlay& keys = session().context().keys();
  if (session().context().strip().isItemIcon(*target))
    if (Step failed = pageStripTo(*target, std::to_string(iconId(*target)), PageBy::Keys)) return failed;

  std::vector<std::string> round;
  const Clip* first = nullptr;
  // The starting focus is not part of the round, so the first Tab is pressed unchecked. With stops
  // A, B and C and the target not among them, first becomes A, and the fourth Tab returns to A:
  // the failure lists A, B, C (3).
  for (int tabs = 0; keys.focused() != target.get(); ++tabs) {
    const Clip* f = keys.focused();
    if (tabs > 0 && (!f || f == first || tabs > kMostTabs)) {
      std::string seen;
      for (const std::string& p : round) seen += (seen.empty() ? "" : ", ") + p;
      return StepFailure{"the focus on " + a.rest,
                         round.empty() ? "Tab focuses nothing here"
                                       : "a full round of Tab went through " + seen + " (" +
                                             std::to_string(round.size()) + ")",
                         ""};
    }
    if (tabs > 0 && !first) first = f;
    if (tabs > 0) round.push_back(tapPathOf(*f));
    if (Step failed = key(Args{{"Tab"}, "Tab"})) return failed;
    if (!app()) return StepFailure{"", "", "the app ended while Tab moved the focus"};
  }
  return std::nullopt;
}

}  // namespace er
