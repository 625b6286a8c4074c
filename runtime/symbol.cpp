#include "runtime/symbol.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

namespace er {

using nlohmann::json;

Rect Shape::bounds() const {
  if (kind != ShapeKind::Polygon && kind != ShapeKind::Line) return box;
  if (points.empty()) return {};
  double x0 = points[0].first, x1 = x0, y0 = points[0].second, y1 = y0;
  for (auto [px, py] : points) {
    x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Shape::contains(double px, double py) const {
  switch (kind) {
    case ShapeKind::Rect:
    case ShapeKind::RoundRect:
    case ShapeKind::Text: return box.contains(px, py);
    case ShapeKind::Ellipse: {
      double rx = box.w / 2, ry = box.h / 2;
      if (rx <= 0 || ry <= 0) return false;
      double dx = (px - box.x - rx) / rx, dy = (py - box.y - ry) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case ShapeKind::Polygon: {
      bool in = false;
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        auto [xi, yi] = points[i];
        auto [xj, yj] = points[j];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
      }
      return in;
    }
    case ShapeKind::Line: return false;  // outlines are decoration, never a target
  }
  return false;
}

std::optional<int> Symbol::frameOf(const std::string& label) const {
  for (auto& [f, l] : labels)
    if (l == label) return f;
  return std::nullopt;
}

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

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError{where + ": " + what}; }

Color parseColor(const std::string& where, const std::string& s) {
  auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0; };
  if (s.size() != 7 && s.size() != 9) fail(where, "colour \"" + s + "\" is not #rrggbb or #rrggbbaa");
  if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    fail(where, "colour \"" + s + "\" is not hexadecimal");
  return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0};
}

Rect parseRect(const std::string& where, const json& j) {
  if (!j.is_array() || j.size() != 4) fail(where, "a box needs [x, y, w, h]");
  return {j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
}

std::pair<int, int> parseSpan(const std::string& where, const json& j, int frames) {
  int a = 1, b = frames;
  if (j.is_number_integer()) a = b = j.get<int>();
  else if (j.is_array() && j.size() == 2) a = j[0].get<int>(), b = j[1].get<int>();
  else fail(where, "frames must be N or [from, to]");
  if (a < 1 || b < a || b > frames)
    fail(where, "frames [" + std::to_string(a) + ", " + std::to_string(b) + "] outside 1.." + std::to_string(frames));
  return {a, b};
}

Shape parseShape(const std::string& where, const json& j, int frames) {
  Shape s;
  auto points = [&](const json& arr) {
    if (!arr.is_array() || arr.size() < 4 || arr.size() % 2) fail(where, "points need x, y pairs");
    for (size_t i = 0; i < arr.size(); i += 2) s.points.emplace_back(arr[i].get<double>(), arr[i + 1].get<double>());
  };
  if (j.contains("rect")) s.kind = ShapeKind::Rect, s.box = parseRect(where, j["rect"]);
  else if (j.contains("round")) s.kind = ShapeKind::RoundRect, s.box = parseRect(where, j["round"]);
  else if (j.contains("ellipse")) s.kind = ShapeKind::Ellipse, s.box = parseRect(where, j["ellipse"]);
  else if (j.contains("poly")) s.kind = ShapeKind::Polygon, points(j["poly"]);
  else if (j.contains("line")) s.kind = ShapeKind::Line, points(j["line"]);
  else if (j.contains("text")) {
    s.kind = ShapeKind::Text, s.text = j["text"].get<std::string>();
    s.box = parseRect(where, j.value("box", json::array({0, 0, 100, 20})));
  } else if (j.contains("field")) {
    s.kind = ShapeKind::Text, s.field = true, s.box = parseRect(where, j["field"]);
  } else {
    fail(where, "a picture needs one of rect, round, ellipse, poly, line, text, field");
  }
  s.radius = j.value("r", 0.0);
  if (j.contains("fill")) s.fill = parseColor(where, j["fill"].get<std::string>());
  if (j.contains("stroke")) s.stroke = parseColor(where, j["stroke"].get<std::string>());
  if (s.kind == ShapeKind::Text && !s.fill) s.fill = Color{0, 0, 0, 1};
  s.strokeWidth = j.value("width", 1.0);
  s.fontSize = j.value("size", 16.0);
  s.bold = j.value("bold", false);
  s.align = j.value("align", std::string("left"));
  if (j.contains("frames")) std::tie(s.fromFrame, s.toFrame) = parseSpan(where, j["frames"], frames);
  return s;
}

Placement parsePlacement(const std::string& where, const json& j, int frames) {
  Placement p;
  p.name = j.at("name").get<std::string>();
  p.cls = j.at("class").get<std::string>();
  std::tie(p.fromFrame, p.toFrame) = parseSpan(where + "." + p.name, j.value("frames", json::array({1, frames})), frames);
  p.x = j.value("x", 0.0), p.y = j.value("y", 0.0);
  p.scaleX = j.value("scaleX", j.value("scale", 1.0)), p.scaleY = j.value("scaleY", j.value("scale", 1.0));
  p.alpha = j.value("alpha", 1.0);
  p.visible = j.value("visible", true);
  p.text = j.value("text", std::string());
  for (auto& k : j.value("keys", json::array())) {
    Keyframe key;
    key.frame = k.at("frame").get<int>();
    if (key.frame < p.fromFrame || key.frame > p.toFrame) fail(where + "." + p.name, "keyframe outside its span");
    auto opt = [&](const char* n, std::optional<double>& out) {
      if (k.contains(n)) out = k[n].get<double>();
    };
    opt("x", key.x), opt("y", key.y), opt("scaleX", key.scaleX), opt("scaleY", key.scaleY), opt("alpha", key.alpha);
    p.keys.push_back(key);
  }
  std::sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return p;
}

// A class that holds itself, on any frame, would build without end: "A > B > A" when it does.
std::optional<std::string> holdsItself(const std::map<std::string, Symbol>& symbols, const std::string& cls) {
  std::vector<std::string> chain{cls};
  std::map<std::string, bool> seen;
  std::function<bool(const std::string&)> reaches = [&](const std::string& from) {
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

}  // namespace

std::optional<std::string> SymbolLibrary::load(const std::string& text) {
  symbols_.clear();
  std::map<std::string, Symbol> parsed;
  try {
    json doc = json::parse(text);
    fps_ = doc.value("fps", 30);
    if (fps_ < 1) fail("symbol library", "fps must be at least 1");  // the clock divides by it
    if (doc.contains("stage")) width_ = doc["stage"][0].get<double>(), height_ = doc["stage"][1].get<double>();
    for (auto& [name, j] : doc.at("symbols").items()) {
      try {
      Symbol s;
      s.name = name;
      s.frames = j.value("frames", 1);
      if (s.frames < 1) fail(name, "needs at least one frame");
      const json labels = j.value("labels", json::object());  // items() must not outlive its object
      for (auto& [label, f] : labels.items()) {
        int frame = f.get<int>();
        if (frame < 1 || frame > s.frames) fail(name, "label \"" + label + "\" on frame " + std::to_string(frame) + " past the end");
        s.labels.emplace_back(frame, label);
      }
      std::sort(s.labels.begin(), s.labels.end());
      for (auto& c : j.value("children", json::array())) s.placements.push_back(parsePlacement(name, c, s.frames));
      for (auto& p : j.value("pictures", json::array())) s.shapes.push_back(parseShape(name, p, s.frames));
      if (j.contains("hit")) s.hitArea = parseRect(name, j["hit"]);
      if (j.contains("mask")) s.mask = parseRect(name, j["mask"]);
      for (auto& f : j.value("stops", json::array())) {
        int frame = f.get<int>();
        if (frame < 1 || frame > s.frames) fail(name, "stop on frame " + std::to_string(frame) + " past the end");
        s.stops.push_back(frame);
      }
      parsed.emplace(name, std::move(s));
      } catch (const nlohmann::json::exception& e) {
        fail(name, e.what());
      }
    }
    for (auto& [name, s] : parsed)
      for (auto& p : s.placements)
        if (!parsed.count(p.cls)) fail(name + "." + p.name, "unknown class " + p.cls);
    for (auto& [name, s] : parsed)
      if (auto chain = holdsItself(parsed, name)) fail(name, "holds itself (" + *chain + ")");
  } catch (const LoadError& e) {
    return e.message;
  } catch (const std::exception& e) {
    return std::string("symbol library: ") + e.what();
  }
  symbols_ = std::move(parsed);
  return std::nullopt;
}

const Symbol* SymbolLibrary::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

}  // namespace er
