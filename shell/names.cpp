// The names table: one JSON document embedded in the binary, read once.
#include "shell/names.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/diagnostic.h"

namespace er {

std::optional<std::string_view> embeddedAsset(std::string_view name);  // read in place

namespace {

// Each file is parsed on its first request and kept until the program ends. A missing, malformed
// or non-object file is kept as an empty object, so its diagnostic prints once and later lookups
// simply find nothing. The returned reference stays good because map entries don't move when
// others are added.
const nlohmann::ordered_json& document(const std::string& file) {
  static std::map<std::string, nlohmann::ordered_json> docs;
  auto found = docs.find(file);
  if (found != docs.end()) return found->second;
  nlohmann::ordered_json doc;
  // With exceptions turned off, bad text gives a discarded value, which fails the object test
  // below just as the null left by a missing asset does.
  if (std::optional<std::string_view> text = embeddedAsset(file))
    doc = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    printDiagnostic("elevenrooms: " + file + " is missing from this build or unreadable; things go unnamed");
    doc = nlohmann::ordered_json::object();
  }
  return docs.emplace(file, std::move(doc)).first->second;
}

std::string entry(const nlohmann::ordered_json& doc, std::string_view section, std::string_view key) {
  auto s = doc.find(section);
  if (s == doc.end() || !s->is_object()) return "";
  auto e = s->find(key);
  return e != s->end() && e->is_string() ? e->get<std::string>() : "";
}

// A number after `prefix` in `name` ("d16" after "d"), else 0.
int numberAfter(std::string_view prefix, std::string_view name) {
  // One to three characters must follow the prefix, which keeps the result at 999 or less: with
  // "d", "d16" gives 16, while "d" and "d1234" give 0. Zero means no match, so "d0" counts as
  // none.
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 3) return 0;
  int n = 0;
  for (char ch : name.substr(prefix.size())) {
    if (ch < '0' || ch > '9') return 0;
    n = n * 10 + (ch - '0');
  }
  return n;
}

// Replaces each "{item N}" with item N's name.
std::string expand(std::string text) {
  for (size_t at = text.find("{item "); at != std::string::npos; at = text.find("{item ", at)) {
    size_t end = text.find('}', at);
    if (end == std::string::npos) break;
    // For "{item 12}" at position 0 the brace is at 8, so the two characters from position 6 are
    // read.
    int id = numberAfter("", text.substr(at + 6, end - at - 6));
    std::string name = itemName(id);
    text.replace(at, end - at + 1, name);
    // Resuming after the inserted name keeps a placeholder inside that name from being expanded,
    // which could otherwise loop forever.
    at += name.size();
  }
  return text;
}

std::map<std::string, std::string, std::less<>>& rowNames() {
  static std::map<std::string, std::string, std::less<>> names;
  return names;
}

std::string thing(std::string_view key) {
  const nlohmann::ordered_json& names = document("names.json");
  std::string found = entry(names, "things", key);
  return found.empty() ? entry(names, "clues", key) : found;
}

}  // namespace

void nameByRow(std::string_view holderClass, std::string_view what) {
  rowNames().insert_or_assign(std::string(holderClass), std::string(what));
}

std::string itemName(int id) { return entry(document("messages.json"), "items", std::to_string(id)); }

std::string sceneName(std::string_view label) { return entry(document("names.json"), "scenes", label); }

std::string nameWithClues(const Clip& clip) {
  std::string line = nameOf(clip);
  // A hidden clip is dropped with everything beneath it. The stack hands back the last child
  // first, so clues of later siblings are spoken earlier.
  std::vector<const Clip*> todo{&clip};
  while (!todo.empty()) {
    const Clip* c = todo.back();
    todo.pop_back();
    if (!c->visible) continue;
    if (c != &clip && c->name() == "clue")
      if (std::string shows = nameOf(*c); !shows.empty()) line += (line.empty() ? "" : ". ") + shows;
    for (const ClipPtr& k : c->children()) todo.push_back(k.get());
  }
  return line;
}

// Lookups run from the most specific to the most general, and the first hit wins; reordering them
// would let a shared class name hide one given to a single clip.
std::string plainNameOf(const Clip& clip) {
  const std::string& own = clip.name();
  const Clip* holder = clip.parent();
  if (holder) {
    if (int n = numberAfter("md", own); n && holder->name() == "content") return itemName(n);
    std::string key = holder->className() + "." + own;
    if (std::string found = thing(key); !found.empty()) return expand(found);
    // A "d3" without an entry of its own takes the name of "m3" under the same holder class.
    if (int k = numberAfter("d", own))
      if (std::string view = thing(holder->className() + ".m" + std::to_string(k)); !view.empty())
        return expand(view);
  }
  if (std::string found = thing(clip.className()); !found.empty()) return expand(found);
  // An item lying in the world or held out as a puzzle's prize is called what the strip calls it.
  for (std::string_view picture : {"LyingItem", "Reward"})
    if (int n = numberAfter(picture, clip.className())) return itemName(n);
  if (holder)
    if (auto row = rowNames().find(holder->className()); row != rowNames().end()) return row->second;
  return own.empty() ? "" : expand(thing("." + own));
}

std::string nameOf(const Clip& clip) {
  std::string name = plainNameOf(clip);
  if (name.empty()) return name;
  // The key joins class and current frame, as in "Dial.2", so the words change as the clip changes
  // frame.
  std::string face =
      entry(document("names.json"), "faces", clip.className() + "." + std::to_string(clip.currentFrame()));
  return face.empty() ? name : name + ": " + face;
}

}  // namespace er
