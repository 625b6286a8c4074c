/*
 * Builds a finished Shape from one JSON object. parsePicture takes the kind from the first shape
 * key it finds, gathers paints, line settings and text with their defaults, and leaves the last
 * checks and the attaching of the style to finishShape. The helpers check the JSON's form and pass
 * the values on to the shared rules for colours, spans, verbs and gradients. A broken rule ends
 * the reading with a PictureError, while the JSON library's own exceptions pass through unchanged.
 */
#include "runtime/picture_json.h"

#include <cmath>

#include "runtime/path_geometry.h"

namespace er {

using json = nlohmann::ordered_json;  // the one JSON type the game builds, so the browser carries one

namespace {

[[noreturn]] void fail(const std::string& what) { throw PictureError{what}; }

// NaN has to stop here: the comparisons in checkGradient are all false for it and would let it
// through.
double finite(const json& j) {
  double v = j.get<double>();
  if (!std::isfinite(v)) fail("a number is not finite");
  return v;
}

std::shared_ptr<const PathData> parsePath(const json& j) {
  auto path = std::make_shared<PathData>();
  path->verbs = j.at("path").get<std::string>();
  const json& pts = j.at("pts");
  if (!pts.is_array()) fail("a path's pts are a list of numbers");
  // pathNumbers also refuses unknown verbs. The exact count matters because flatBounds takes
  // points verb by verb without looking for their end: "MLZ" needs 4 numbers, "MC" 8.
  size_t needed = pathNumbers(path->verbs);
  if (pts.size() != needed)
    fail("path " + path->verbs + " takes " + std::to_string(needed) + " numbers, not " +
         std::to_string(pts.size()));
  path->points.reserve(needed);
  for (const json& v : pts) path->points.push_back(finite(v));
  return path;
}

std::shared_ptr<const Gradient> parseGradient(const json& j) {
  auto g = std::make_shared<Gradient>();
  // Exactly n numbers or a failure, so the fixed indices below and the copy into the matrix stay
  // in bounds.
  auto numbers = [&](const char* key, size_t n) {
    const json& a = j.at(key);
    if (!a.is_array() || a.size() != n)
      fail(std::string("a gradient's ") + key + " needs " + std::to_string(n) + " numbers");
    std::vector<double> out;
    for (const json& v : a) out.push_back(finite(v));
    return out;
  };
  // With both keys present, linear wins.
  if (j.contains("linear")) {
    auto v = numbers("linear", 4);
    g->kind = Gradient::Kind::Linear, g->x1 = v[0], g->y1 = v[1], g->x2 = v[2], g->y2 = v[3];
  } else if (j.contains("radial")) {
    auto v = numbers("radial", 5);
    g->kind = Gradient::Kind::Radial, g->cx = v[0], g->cy = v[1], g->r = v[2], g->fx = v[3], g->fy = v[4];
  } else {
    fail("a paint is a colour, or a gradient with linear or radial");
  }
  const json& stops = j.at("stops");
  if (!stops.is_array() || stops.size() < 2) fail("a gradient needs at least two stops");
  for (const json& s : stops) {
    if (!s.is_array() || s.size() != 2) fail("a gradient stop is [offset, colour]");
    g->stops.push_back(Gradient::Stop{finite(s[0]), parseColor(s[1].get<std::string>())});
  }
  if (j.contains("matrix")) {
    auto m = numbers("matrix", 6);
    std::copy(m.begin(), m.end(), g->matrix.begin());
  }
  // Comes last, since it needs the kind, the radius, the stops and the matrix in place.
  checkGradient(*g);
  return g;
}

Paint parsePaint(const json& j) {
  if (j.is_string()) return Paint{parseColor(j.get<std::string>()), nullptr};
  if (!j.is_object()) fail("a paint is a colour or a gradient");
  return Paint{Color{}, parseGradient(j)};
}

// A missing key gives the fallback, but an unknown name is an error, so a misspelt value can't
// quietly become the default.
template <class E>
E parseName(const json& j, const char* key, std::initializer_list<std::pair<const char*, E>> names,
            E fallback) {
  if (!j.contains(key)) return fallback;
  std::string value = j[key].get<std::string>();
  for (auto& [name, e] : names)
    if (value == name) return e;
  fail(std::string(key) + " \"" + value + "\" is not understood");
}

}  // namespace

Rect parseRect(const json& j) {
  if (!j.is_array() || j.size() != 4) fail("a box needs [x, y, w, h]");
  return {finite(j[0]), finite(j[1]), finite(j[2]), finite(j[3])};
}

// A single N means that frame alone: 3 becomes 3 to 3. checkSpan then holds either form to
// 1..frames.
std::pair<int, int> parseSpan(const json& j, int frames) {
  int a = 1, b = frames;
  if (j.is_number_integer())
    a = b = j.get<int>();
  else if (j.is_array() && j.size() == 2)
    a = j[0].get<int>(), b = j[1].get<int>();
  else
    fail("frames must be N or [from, to]");
  return checkSpan(a, b, frames);
}

Shape parsePicture(const json& j, int frames, StyleShelf* shelf) {
  Shape s;
  ShapeText words;
  // The order of these tests decides when a picture has several shape keys: one with both rect and
  // path is a rect, and its path is not even parsed.
  if (j.contains("rect"))
    s.kind = ShapeKind::Rect, s.box = parseRect(j["rect"]);
  else if (j.contains("round"))
    s.kind = ShapeKind::RoundRect, s.box = parseRect(j["round"]);
  else if (j.contains("ellipse"))
    s.kind = ShapeKind::Ellipse, s.box = parseRect(j["ellipse"]);
  else if (j.contains("path"))
    s.kind = ShapeKind::Path, s.path = parsePath(j), s.box = flatBounds(*s.path);
  else if (j.contains("text")) {
    s.kind = ShapeKind::Text, words.text = j["text"].get<std::string>();
    s.box = parseRect(j.value("box", json::array({0, 0, 100, 20})));
  } else if (j.contains("field")) {
    // A field is a text shape too, so it goes through setText and the text rules of finishShape;
    // only the flag sets it apart.
    s.kind = ShapeKind::Text, s.field = true, s.box = parseRect(j["field"]);
  } else {
    fail("a picture needs one of rect, round, ellipse, path, text, field");
  }
  s.radius = j.value("r", 0.0);
  ShapeStyle style;
  // A missing fill or stroke stays unset, which differs from a transparent colour: finishShape
  // gives a text without a fill a black one.
  if (j.contains("fill")) style.fill = parsePaint(j["fill"]);
  if (j.contains("stroke")) style.stroke = parsePaint(j["stroke"]);
  style.width = j.value("width", 1.0);
  style.join = parseName(j, "join",
                         {{"miter", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}},
                         LineJoin::Miter);
  style.cap =
      parseName(j, "cap", {{"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}},
                LineCap::Butt);
  style.miterLimit = j.value("miter", 4.0);
  style.rule = parseName(j, "rule", {{"nonzero", FillRule::NonZero}, {"evenodd", FillRule::EvenOdd}},
                         FillRule::NonZero);
  words.fontSize = j.value("size", 16.0);
  words.bold = j.value("bold", false);
  words.align = j.value("align", std::string("left"));
  if (s.kind == ShapeKind::Text) s.setText(words);
  if (j.contains("frames")) std::tie(s.fromFrame, s.toFrame) = parseSpan(j["frames"], frames);
  // The kind must be settled by now, because finishShape applies its text rules by it.
  finishShape(s, style, shelf);
  return s;
}

}  // namespace er
