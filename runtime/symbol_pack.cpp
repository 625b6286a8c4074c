// Reading the packed symbol library (assets/gen/pack_symbols.py says the layout): every field in the
// order the packer writes it, the defaults and checks of the JSON reader, so both forms of one library
// load to the same symbols. A damaged pack is an error naming where it broke, never a read past its end.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "runtime/path_geometry.h"
#include "runtime/picture_rules.h"
#include "runtime/symbol.h"

namespace er {

namespace {

constexpr std::string_view kMagic = "ERSYMB1\n";
constexpr uint64_t kRaw = 7;  // a number's scale that says its IEEE bytes follow
constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr int64_t kExact = int64_t(1) << 53;  // integers below this are exact doubles

// The bits of each flag word, in the packer's order.
enum PlacementBit { kSpan, kX, kY, kScaleX, kScaleY, kAlpha, kHidden, kText, kKeys };
enum PictureBit { kRadius, kFill, kStroke, kWidth, kJoin, kCap, kMiter, kRule, kSize, kBold, kAlign, kFrames, kBox };
enum SymbolBit { kHit, kMask };
constexpr ShapeKind kKinds[] = {ShapeKind::Rect, ShapeKind::RoundRect, ShapeKind::Ellipse,
                                ShapeKind::Path, ShapeKind::Text,      ShapeKind::Text};
constexpr size_t kFieldKind = 5;  // the last kind: a text field

struct PackError {
  std::string message;
};

class PackReader {
 public:
  explicit PackReader(std::string_view bytes) : in_(bytes) {}

  bool atEnd() const { return at_ == in_.size(); }

  uint64_t uint() {
    uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      if (at_ == in_.size()) throw PackError{"the packed library ends early"};
      if (shift > 63) throw PackError{"a packed number is too long"};
      auto byte = uint8_t(in_[at_++]);
      value |= uint64_t(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return value;
    }
  }
  // A count of things that take at least a byte each: never more than the bytes left.
  size_t count() {
    uint64_t n = uint();
    if (n > in_.size() - at_) throw PackError{"a count runs past the packed library's end"};
    return size_t(n);
  }
  int integer() {
    uint64_t n = uint();
    if (n > uint64_t(INT_MAX)) throw PackError{"a frame number is out of range"};
    return int(n);
  }
  bool flag(uint64_t flags, int bit) const { return (flags >> bit) & 1; }
  static int64_t unzigzag(uint64_t v) { return (v & 1) ? -int64_t(v >> 1) - 1 : int64_t(v >> 1); }
  static int64_t exact(int64_t m) {
    if (m <= -kExact || m >= kExact) throw PackError{"a packed number is out of range"};
    return m;
  }
  double raw() {
    if (in_.size() - at_ < 8) throw PackError{"the packed library ends early"};
    double v;
    std::memcpy(&v, in_.data() + at_, 8);
    at_ += 8;
    if (!std::isfinite(v)) throw PictureError{"a number is not finite"};
    return v;
  }
  // m / 10^k is the correctly rounded decimal, as the JSON text's parse is.
  double number() {
    uint64_t v = uint();
    uint64_t k = v & 7;
    if (k == kRaw) return raw();
    return double(exact(unzigzag(v >> 3))) / kPowersOfTen[k];
  }
  Rect rect() {
    double x = number(), y = number(), w = number();
    return {x, y, w, number()};
  }
  std::string bytes(size_t n) {
    std::string out(in_.substr(at_, n));
    at_ += n;
    return out;
  }
  void readStrings() {
    size_t n = count();
    strings_.reserve(n);
    for (size_t i = 0; i < n; ++i) strings_.push_back(bytes(count()));
  }
  const std::string& string() { return stringAt(uint()); }
  const std::string& stringAt(uint64_t i) const {
    if (i >= strings_.size()) throw PackError{"a string index is out of range"};
    return strings_[i];
  }
  bool expect(std::string_view magic) {
    if (in_.substr(0, magic.size()) != magic) return false;
    at_ = magic.size();
    return true;
  }

 private:
  std::string_view in_;
  size_t at_ = 0;
  std::vector<std::string> strings_;
};

Keyframe readKey(PackReader& r) {
  Keyframe key;
  key.frame = r.integer();
  uint64_t flags = r.uint();
  std::optional<double>* fields[] = {&key.x, &key.y, &key.scaleX, &key.scaleY, &key.alpha};
  for (int bit = 0; bit < 5; ++bit)
    if (r.flag(flags, bit)) *fields[bit] = r.number();
  return key;
}

Placement readPlacement(PackReader& r, const std::string& holder, int frames) {
  Placement p;
  p.name = r.string();
  p.cls = r.string();
  uint64_t flags = r.uint();
  p.fromFrame = 1, p.toFrame = frames;
  try {
    if (r.flag(flags, kSpan)) {
      int a = r.integer();
      std::tie(p.fromFrame, p.toFrame) = checkSpan(a, r.integer(), frames);
    }
  } catch (const PictureError& e) {
    throw PackError{holder + "." + p.name + ": " + e.message};
  }
  if (r.flag(flags, kX)) p.x = r.number();
  if (r.flag(flags, kY)) p.y = r.number();
  if (r.flag(flags, kScaleX)) p.scaleX = r.number();
  if (r.flag(flags, kScaleY)) p.scaleY = r.number();
  if (r.flag(flags, kAlpha)) p.alpha = r.number();
  p.visible = !r.flag(flags, kHidden);
  if (r.flag(flags, kText)) p.text = r.string();
  if (r.flag(flags, kKeys)) {
    size_t n = r.count();
    for (size_t i = 0; i < n; ++i) {
      Keyframe key = readKey(r);
      if (key.frame < p.fromFrame || key.frame > p.toFrame)
        throw PackError{holder + "." + p.name + ": keyframe outside its span"};
      p.keys.push_back(key);
    }
  }
  std::sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return p;
}

std::shared_ptr<const PathData> readPath(PackReader& r) {
  auto path = std::make_shared<PathData>();
  path->verbs = r.bytes(r.count());
  size_t n = pathNumbers(path->verbs);
  path->points.reserve(n);
  uint64_t k = r.uint();
  if (k == kRaw) {
    for (size_t i = 0; i < n; ++i) path->points.push_back(r.raw());
  } else if (k < kRaw) {
    int64_t last[2] = {0, 0};
    for (size_t i = 0; i < n; ++i) {
      int64_t& m = last[i % 2];
      m = PackReader::exact(m + PackReader::exact(PackReader::unzigzag(r.uint())));
      path->points.push_back(double(m) / kPowersOfTen[k]);
    }
  } else {
    throw PictureError{"a path's scale is out of range"};
  }
  flatten(*path);
  return path;
}

Paint readPaint(PackReader& r) {
  uint64_t v = r.uint();
  if (!(v & 1)) return Paint{parseColor(r.stringAt(v >> 1)), nullptr};  // a colour's string, doubled
  auto g = std::make_shared<Gradient>();
  uint64_t kind = r.uint();
  if (kind == 0) {
    g->kind = Gradient::Kind::Linear;
    g->x1 = r.number(), g->y1 = r.number(), g->x2 = r.number(), g->y2 = r.number();
  } else if (kind == 1) {
    g->kind = Gradient::Kind::Radial;
    g->cx = r.number(), g->cy = r.number(), g->r = r.number(), g->fx = r.number(), g->fy = r.number();
  } else {
    throw PictureError{"a paint is a colour, or a gradient with linear or radial"};
  }
  size_t stops = r.count();
  for (size_t i = 0; i < stops; ++i) {
    double offset = r.number();
    g->stops.push_back(Gradient::Stop{offset, parseColor(r.string())});
  }
  if (r.uint() == 1)
    for (double& m : g->matrix) m = r.number();
  checkGradient(*g);
  return Paint{Color{}, g};
}

template <class E, size_t N>
E readName(PackReader& r, const E (&names)[N], const char* what) {
  uint64_t i = r.uint();
  if (i >= N) throw PictureError{std::string(what) + " is not understood"};
  return names[i];
}

Shape readPicture(PackReader& r, int frames) {
  Shape s;
  uint64_t kind = r.uint();
  if (kind >= std::size(kKinds)) throw PictureError{"a picture needs one of rect, round, ellipse, path, text, field"};
  s.kind = kKinds[kind];
  s.field = kind == kFieldKind;
  uint64_t flags = r.uint();
  if (s.kind == ShapeKind::Path)
    s.path = readPath(r), s.box = flatBounds(*s.path);
  else if (s.kind == ShapeKind::Text && !s.field)
    s.text = r.string(), s.box = Rect{0, 0, 100, 20};
  else
    s.box = r.rect();
  if (r.flag(flags, kBox)) {
    Rect box = r.rect();
    if (s.kind == ShapeKind::Text && !s.field) s.box = box;
  }
  if (r.flag(flags, kRadius)) s.radius = r.number();
  ShapeStyle& style = s.style;
  if (r.flag(flags, kFill)) style.fill = readPaint(r);
  if (r.flag(flags, kStroke)) style.stroke = readPaint(r);
  if (r.flag(flags, kWidth)) style.width = r.number();
  static constexpr LineJoin kJoins[] = {LineJoin::Miter, LineJoin::Round, LineJoin::Bevel};
  static constexpr LineCap kCaps[] = {LineCap::Butt, LineCap::Round, LineCap::Square};
  static constexpr FillRule kRules[] = {FillRule::NonZero, FillRule::EvenOdd};
  if (r.flag(flags, kJoin)) style.join = readName(r, kJoins, "join");
  if (r.flag(flags, kCap)) style.cap = readName(r, kCaps, "cap");
  if (r.flag(flags, kMiter)) style.miterLimit = r.number();
  if (r.flag(flags, kRule)) style.rule = readName(r, kRules, "rule");
  if (r.flag(flags, kSize)) s.fontSize = r.number();
  if (r.flag(flags, kBold)) s.bold = r.uint() != 0;
  if (r.flag(flags, kAlign)) s.align = r.string();
  if (r.flag(flags, kFrames)) {
    int a = r.integer();
    std::tie(s.fromFrame, s.toFrame) = checkSpan(a, r.integer(), frames);
  }
  finishShape(s);
  return s;
}

Symbol readSymbol(PackReader& r) {
  Symbol s;
  s.name = r.string();
  auto fail = [&](const std::string& what) { throw PackError{s.name + ": " + what}; };
  s.frames = r.integer();
  if (s.frames < 1) fail("needs at least one frame");
  size_t labels = r.count();
  for (size_t i = 0; i < labels; ++i) {
    const std::string& label = r.string();
    int frame = r.integer();
    if (frame < 1 || frame > s.frames)
      fail("label \"" + label + "\" on frame " + std::to_string(frame) + " past the end");
    s.labels.emplace_back(frame, label);
  }
  std::sort(s.labels.begin(), s.labels.end());
  size_t children = r.count();
  for (size_t i = 0; i < children; ++i) s.placements.push_back(readPlacement(r, s.name, s.frames));
  size_t pictures = r.count();
  for (size_t i = 0; i < pictures; ++i) {
    try {
      s.shapes.push_back(readPicture(r, s.frames));
    } catch (const PictureError& e) {
      fail("picture " + std::to_string(i + 1) + ": " + e.message);
    }
  }
  uint64_t flags = r.uint();
  try {
    if (r.flag(flags, kHit)) s.hitArea = r.rect();
    if (r.flag(flags, kMask)) s.mask = r.rect();
  } catch (const PictureError& e) {
    fail(e.message);
  }
  size_t stops = r.count();
  for (size_t i = 0; i < stops; ++i) {
    int frame = r.integer();
    if (frame < 1 || frame > s.frames) fail("stop on frame " + std::to_string(frame) + " past the end");
    s.stops.push_back(frame);
  }
  return s;
}

}  // namespace

std::optional<std::string> SymbolLibrary::loadPacked(std::string_view bytes) {
  symbols_.clear();
  std::map<std::string, Symbol> parsed;
  PackReader r(bytes);
  try {
    if (!r.expect(kMagic)) return "symbol library: not a packed library (its first bytes are wrong)";
    uint64_t fps = r.uint();
    if (fps < 1 || fps > uint64_t(INT_MAX)) return "symbol library: fps must be at least 1";
    double width = r.number(), height = r.number();
    fps_ = int(fps), width_ = width, height_ = height;
    r.readStrings();
    size_t n = r.count();
    for (size_t i = 0; i < n; ++i) {
      Symbol s = readSymbol(r);
      std::string name = s.name;
      if (!parsed.emplace(name, std::move(s)).second) return name + ": a second symbol of that name";
    }
    if (!r.atEnd()) return "symbol library: bytes after the packed library's end";
  } catch (const PackError& e) {
    return e.message;
  } catch (const PictureError& e) {
    return "symbol library: " + e.message;
  }
  return adopt(std::move(parsed));
}

}  // namespace er
