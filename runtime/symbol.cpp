#include "runtime/symbol.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "runtime/name_hash.h"
#include "runtime/path_geometry.h"
#include "runtime/picture_json.h"

namespace er {

using json = nlohmann::ordered_json;  // the one JSON type the game builds, so the browser carries one

const ShapeStyle Shape::kPlainStyle;
const ShapeText Shape::kPlainText;

bool Shape::contains(double px, double py) const {
  if (kind == ShapeKind::Text) return box.contains(px, py);
  const ShapeStyle& style = this->style();
  if (!style.fill) return false;  // an outline is decoration, never a target
  switch (kind) {
    case ShapeKind::Rect:
    case ShapeKind::RoundRect:
    case ShapeKind::Text:
      return box.contains(px, py);
    case ShapeKind::Ellipse: {
      double rx = box.w / 2, ry = box.h / 2;
      if (rx <= 0 || ry <= 0) return false;
      double dx = (px - box.x - rx) / rx, dy = (py - box.y - ry) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case ShapeKind::Path:
      return box.contains(px, py) && insidePath(*path, style.rule, px, py);
  }
  return false;
}

std::optional<int> Symbol::frameOf(const std::string& label) const {
  for (auto& [f, l] : labels)
    if (l == label) return f;
  return std::nullopt;
}

// Relies on labels being sorted by frame: the last one not past `frame` wins. With labels on
// frames 1 and 10, frame 7 gives the first.
std::string Symbol::labelAt(int frame) const {
  std::string found;
  for (auto& [f, l] : labels)
    if (f <= frame) found = l;
  return found;
}

const Placement* Symbol::placement(const std::string& child) const {
  for (auto& p : placements)
    if (p.name == child) return &p;
  return nullptr;
}

namespace {

struct LoadError {
  std::string message;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw LoadError{where + ": " + what};
}

// A list or an object member read in place (value() would copy it with all it holds); `fallback` when
// absent. A holder that is no object fails as value() fails.
const json& memberOr(const json& j, const char* key, const json& fallback) {
  // On a non-object value() throws a json exception, which load() turns into a message naming the
  // class.
  if (!j.is_object()) (void)j.value(key, fallback);
  auto it = j.find(key);
  return it == j.end() ? fallback : *it;
}

// These fallbacks outlive every call because memberOr() returns a reference; a temporary passed in
// its place would be gone before a loop over the result began.
const json kNoList = json::array();
const json kNoMembers = json::object();

Placement parsePlacement(const std::string& where, const json& j, int frames) {
  Placement p;
  p.name = j.at("name").get<std::string>();
  p.cls = j.at("class").get<std::string>();
  try {
    if (auto span = j.find("frames"); span != j.end())
      std::tie(p.fromFrame, p.toFrame) = parseSpan(*span, frames);
    else
      p.fromFrame = 1, p.toFrame = frames;
  } catch (const PictureError& e) {
    fail(where + "." + p.name, e.message);
  }
  p.x = j.value("x", 0.0), p.y = j.value("y", 0.0);
  // An axis's own scale beats the common one: scale 2 with scaleX 3 gives 3 across and 2 down.
  p.scaleX = j.value("scaleX", j.value("scale", 1.0)), p.scaleY = j.value("scaleY", j.value("scale", 1.0));
  p.alpha = j.value("alpha", 1.0);
  p.visible = j.value("visible", true);
  p.text = j.value("text", std::string());
  for (auto& k : memberOr(j, "keys", kNoList)) {
    Keyframe key;
    key.frame = k.at("frame").get<int>();
    if (key.frame < p.fromFrame || key.frame > p.toFrame)
      fail(where + "." + p.name, "keyframe outside its span");
    // A property the keyframe leaves out stays unset, which keeps it distinct from one set to 0.
    auto opt = [&](const char* n, std::optional<double>& out) {
      if (k.contains(n)) out = k[n].get<double>();
    };
    opt("x", key.x), opt("y", key.y), opt("scaleX", key.scaleX), opt("scaleY", key.scaleY),
        opt("alpha", key.alpha);
    p.keys.push_back(key);
  }
  // The file may list keyframes in any order; from here on they run by frame.
  std::sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return p;
}

// A class that holds itself, on any frame, would build without end: "A > B > A" when it does.
std::optional<std::string> holdsItself(const std::map<std::string, Symbol>& symbols, const std::string& cls) {
  // The chain is the path from cls to the class being walked. A hit returns without popping, so
  // the whole loop is left to print: for A holding B holding A it grows from A to A, B and then A,
  // B, A.
  std::vector<std::string> chain{cls};
  // Each class is descended into once, which also ends the walk when it meets a loop that does not
  // pass through cls.
  std::map<std::string, bool> seen;
  std::function<bool(const std::string&)> reaches = [&](const std::string& from) {
    // at() throws for an unknown class, so the names must have been checked before.
    for (auto& p : symbols.at(from).placements) {
      chain.push_back(p.cls);
      if (p.cls == cls) return true;
      if (!seen[p.cls]) {
        seen[p.cls] = true;
        if (reaches(p.cls)) return true;
      }
      chain.pop_back();
    }
    return false;
  };
  if (!reaches(cls)) return std::nullopt;
  std::string text;
  for (auto& c : chain) text += (text.empty() ? "" : " > ") + c;
  return text;
}

// One depth-first walk over every class: a placement that leads back into the walk's own path closes a
// loop. Placements are resolved by name here, before the library's own lookups exist.
bool anyClassHoldsItself(const std::map<std::string, Symbol>& symbols) {
  // Unseen has to come first: marks[] creates missing entries with value zero. Done classes are
  // not walked again, so one shared by many holders costs a single walk, and meeting it twice is
  // no loop.
  enum class Mark { Unseen, OnPath, Done };
  std::map<const Symbol*, Mark> marks;
  std::function<bool(const Symbol&)> loops = [&](const Symbol& s) {
    marks[&s] = Mark::OnPath;
    for (const Placement& p : s.placements) {
      auto held = symbols.find(p.cls);
      if (held == symbols.end()) continue;
      Mark m = marks[&held->second];
      if (m == Mark::OnPath || (m == Mark::Unseen && loops(held->second))) return true;
    }
    marks[&s] = Mark::Done;
    return false;
  };
  for (auto& [name, s] : symbols)
    if (marks[&s] == Mark::Unseen && loops(s)) return true;
  return false;
}

// The library is read once and held for the whole game: its lists keep only the room they fill, not the
// spare room they grew with while it was read (the packed reader knows their sizes before it reads them).
void compact(Symbol& s) {
  s.labels.shrink_to_fit();
  s.placements.shrink_to_fit();
  for (Placement& p : s.placements) p.keys.shrink_to_fit();
  s.shapes.shrink_to_fit();
  s.stops.shrink_to_fit();
}

}  // namespace

std::optional<std::string> SymbolLibrary::load(const std::string& text) {
  symbols_.clear();
  std::map<std::string, Symbol> parsed;
  StyleShelf shelf;
  try {
    json doc = json::parse(text);
    fps_ = doc.value("fps", 30);
    if (fps_ < 1) fail("symbol library", "fps must be at least 1");  // the clock divides by it
    if (doc.contains("stage"))
      width_ = doc["stage"][0].get<double>(), height_ = doc["stage"][1].get<double>();
    for (auto& [name, j] : doc.at("symbols").items()) {
      try {
        Symbol s;
        s.name = name;
        s.frames = j.value("frames", 1);
        if (s.frames < 1) fail(name, "needs at least one frame");
        const json& labels = memberOr(j, "labels", kNoMembers);
        for (auto& [label, f] : labels.items()) {
          int frame = f.get<int>();
          if (frame < 1 || frame > s.frames)
            fail(name, "label \"" + label + "\" on frame " + std::to_string(frame) + " past the end");
          s.labels.emplace_back(frame, label);
        }
        std::sort(s.labels.begin(), s.labels.end());
        for (auto& c : memberOr(j, "children", kNoList))
          s.placements.push_back(parsePlacement(name, c, s.frames));
        const json& pictures = memberOr(j, "pictures", kNoList);
        for (size_t i = 0; i < pictures.size(); ++i) {
          try {
            s.shapes.push_back(parsePicture(pictures[i], s.frames, &shelf));
          } catch (const PictureError& e) {
            fail(name, "picture " + std::to_string(i + 1) + ": " + e.message);
          }
        }
        try {
          if (j.contains("hit")) s.hitArea = parseRect(j["hit"]);
          if (j.contains("mask")) s.mask = parseRect(j["mask"]);
        } catch (const PictureError& e) {
          fail(name, e.message);
        }
        for (auto& f : memberOr(j, "stops", kNoList)) {
          int frame = f.get<int>();
          if (frame < 1 || frame > s.frames)
            fail(name, "stop on frame " + std::to_string(frame) + " past the end");
          s.stops.push_back(frame);
        }
        compact(s);
        parsed.emplace(name, std::move(s));
      } catch (const nlohmann::json::exception& e) {
        fail(name, e.what());
      }
    }
  } catch (const LoadError& e) {
    return e.message;
  } catch (const std::exception& e) {
    return std::string("symbol library: ") + e.what();
  }
  return adopt(std::move(parsed));
}

std::optional<std::string> SymbolLibrary::adopt(std::map<std::string, Symbol> parsed) {
  try {
    for (auto& [name, s] : parsed)
      for (auto& p : s.placements)
        if (!parsed.count(p.cls)) fail(name + "." + p.name, "unknown class " + p.cls);
    // The walk per class that names the chain runs only when one walk over all found a loop at all.
    if (anyClassHoldsItself(parsed))
      for (auto& [name, s] : parsed)
        if (auto chain = holdsItself(parsed, name)) fail(name, "holds itself (" + *chain + ")");
  } catch (const LoadError& e) {
    return e.message;
  }
  symbols_ = std::move(parsed);
  resolvePlacements();
  return std::nullopt;
}

SymbolLibrary::SymbolLibrary(const SymbolLibrary& other)
    : symbols_(other.symbols_), fps_(other.fps_), width_(other.width_), height_(other.height_) {
  // The copied placements still point at the other library's symbols until this runs.
  resolvePlacements();
}

SymbolLibrary& SymbolLibrary::operator=(const SymbolLibrary& other) {
  if (this == &other) return *this;
  symbols_ = other.symbols_;
  fps_ = other.fps_, width_ = other.width_, height_ = other.height_;
  resolvePlacements();
  return *this;
}

namespace {

// The union of the boxes of the pictures that take the pointer (Shape::contains is true only inside a
// picture's box), a little wider so that no rounding at an ellipse's edge falls outside it.
Rect pointerBoundsOf(const Symbol& s) {
  constexpr double kSlack = 1e-6;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const Shape& sh : s.shapes) {
    if (sh.kind != ShapeKind::Text && !sh.style().fill) continue;
    const Rect& b = sh.box;
    x0 = any ? std::min(x0, b.x) : b.x, y0 = any ? std::min(y0, b.y) : b.y;
    x1 = any ? std::max(x1, b.x + b.w) : b.x + b.w, y1 = any ? std::max(y1, b.y + b.h) : b.y + b.h;
    any = true;
  }
  if (!any) return Rect{0, 0, -1, -1};
  return Rect{x0 - kSlack, y0 - kSlack, x1 - x0 + 2 * kSlack, y1 - y0 + 2 * kSlack};
}

}  // namespace

void SymbolLibrary::resolvePlacements() {
  size_t index = 0;
  for (auto& [name, s] : symbols_) {
    s.index = index++;
    s.pointerBounds = pointerBoundsOf(s);
    for (auto& p : s.placements) {
      p.symbol = find(p.cls);
      p.nameHash = clipNameHash(p.name);
      NameNumber n = clipNameNumber(p.name);
      p.numberAt = n.at, p.number = n.value;
    }
  }
}

// The pointer aims at a map node, so it stays good until that map is cleared, assigned over or
// destroyed.
const Symbol* SymbolLibrary::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

}  // namespace er
