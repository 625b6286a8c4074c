// Reading the packed symbol library (assets/gen/pack_symbols.py says the layout): every field in the
// order the packer writes it, the defaults and checks of the JSON reader, so both forms of one library
// load to the same symbols. A damaged pack is an error naming what broke, never a read past its end.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "runtime/path_geometry.h"
#include "runtime/picture_rules.h"
#include "runtime/symbol.h"

namespace er {

namespace {

// Turns a pack into the library's symbols in one forward pass. After the magic bytes come three
// lengths that cut the rest into four streams, each read by its own PackReader: structure,
// numbers, points and names. Pack holds these with the string table and the pictures met so far,
// and the read functions call one another down from symbol to placement, picture, path and paint,
// each moving the shared cursors on. Nothing marks where a field starts, so reads must keep their
// order within each stream. Errors are thrown and become loadPacked's returned message; a full
// read ends in adopt().
constexpr std::string_view kMagic = "ERSYMB2\n";
constexpr uint64_t kRaw = 7;  // a number's scale that says its IEEE bytes follow
// Indexed by a number's scale, 0 to 6: with 7 taken by kRaw, every value of three bits is covered.
// The powers are exact as doubles, so dividing by one rounds only once.
constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr int64_t kExact = int64_t(1) << 53;  // integers below this are exact doubles

// The bits of each flag word, in the packer's order.
enum PlacementBit { kSpan, kX, kY, kScaleX, kScaleY, kAlpha, kHidden, kText, kKeys };
// Values are bit positions for flag(), not masks. They do not give the order of reading: kBox is
// the last bit, yet its rectangle is read before the radius.
enum PictureBit {
  kRadius,
  kFill,
  kStroke,
  kWidth,
  kJoin,
  kCap,
  kMiter,
  kRule,
  kSize,
  kBold,
  kAlign,
  kFrames,
  kBox
};
enum SymbolBit { kHit, kMask };
// Indexed by the packed kind. Both 4 and 5 are texts; 5 also sets Shape::field.
constexpr ShapeKind kKinds[] = {ShapeKind::Rect, ShapeKind::RoundRect, ShapeKind::Ellipse,
                                ShapeKind::Path, ShapeKind::Text,      ShapeKind::Text};
constexpr uint64_t kTextKind = 4, kFieldKind = 5;

// Its message reaches loadPacked's caller as it stands, so whoever throws it adds the names. A
// PictureError instead gets the symbol and picture put before it on the way up.
struct PackError {
  std::string message;
};

bool flag(uint64_t flags, int bit) { return (flags >> bit) & 1; }
// Small numbers of either sign stay short: 0, 1, 2, 3 stand for 0, -1, 1, -2. Halving before the
// sign change keeps even the largest input inside int64_t.
int64_t unzigzag(uint64_t v) { return (v & 1) ? -int64_t(v >> 1) - 1 : int64_t(v >> 1); }
// Passes only magnitudes below 2^53, so the later conversion to double loses nothing, and the sum
// of two passed values cannot overflow int64_t.
int64_t exact(int64_t m) {
  if (m <= -kExact || m >= kExact) throw PackError{"a packed number is out of range"};
  return m;
}

// One stream of varints, numbers and bytes.
class PackReader {
 public:
  // Only views the bytes, so they must outlive the reader. What goes into a symbol is copied out.
  explicit PackReader(std::string_view bytes = {}) : in_(bytes) {}

  size_t remaining() const { return in_.size() - at_; }

  // Seven bits per byte, lowest first, the top bit saying that another byte follows: 0xAC 0x02
  // gives 44 + (2 << 7) = 300. Ten bytes are the most it takes.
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
  // A count of things that take at least a byte each of `bound`: never more than its bytes left.
  size_t count(const PackReader& bound) {
    // Checked before anyone reserves room for the count, so a damaged one cannot ask for more
    // elements than there are bytes left.
    uint64_t n = uint();
    if (n > bound.remaining()) throw PackError{"a count runs past the packed library's end"};
    return size_t(n);
  }
  size_t count() { return count(*this); }
  int integer() {
    uint64_t n = uint();
    if (n > uint64_t(INT_MAX)) throw PackError{"a frame number is out of range"};
    return int(n);
  }
  double raw() {
    std::string_view bytes = take(8);
    double v;
    std::memcpy(&v, bytes.data(), 8);
    // Thrown as a PictureError, so that inside a picture the message gains the symbol's name and
    // the picture's number.
    if (!std::isfinite(v)) throw PictureError{"a number is not finite"};
    return v;
  }
  // m / 10^k is the correctly rounded decimal, as the JSON text's parse is.
  double number() {
    // The low three bits are the scale, the rest the zigzagged integer. For 2001 the scale is 1
    // and the rest 250, which unzigzags to 125, so the number is 12.5.
    uint64_t v = uint();
    uint64_t k = v & 7;
    if (k == kRaw) return raw();
    return double(exact(unzigzag(v >> 3))) / kPowersOfTen[k];
  }
  std::string_view take(uint64_t n) {
    // Compared in 64 bits before the cast, so a length too large for size_t is refused rather than
    // cut short.
    if (n > remaining()) throw PackError{"the packed library ends early"};
    std::string_view out = in_.substr(at_, size_t(n));
    at_ += size_t(n);
    return out;
  }

 private:
  std::string_view in_;
  size_t at_ = 0;
};

// The four streams of a pack, its strings, and where the distinct pictures read so far are: the symbol's
// number in the order read (the one being read: the number after the last read) and the picture's in it.
struct Pack {
  PackReader structure, numbers, points, names;
  std::vector<std::string> strings;
  std::vector<std::pair<size_t, size_t>> pictures;
  // The pointers lead into loadPacked's map, whose nodes stay where they are while more symbols
  // are added.
  std::vector<const Symbol*> read;  // the symbols read, in their order
  StyleShelf styles;

  double number() { return numbers.number(); }
  Rect rect() {
    // The declarators run left to right and the height is read last, which keeps the four reads in
    // stream order.
    double x = number(), y = number(), w = number();
    return {x, y, w, number()};
  }
  const std::string& string() { return stringAt(names.uint()); }
  const std::string& stringAt(uint64_t i) const {
    if (i >= strings.size()) throw PackError{"a string index is out of range"};
    return strings[i];
  }
  // Each string is what it shares with the one before, then the rest.
  void readStrings() {
    size_t n = structure.count();
    strings.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      // After "button_a", a shared length of 7 and the rest "b" give "button_b". The first string
      // has none before it and must share 0.
      uint64_t shared = structure.uint();
      if (shared > (i ? strings.back().size() : 0))
        throw PackError{"a string shares more than the one before"};
      std::string s = i ? strings.back().substr(0, size_t(shared)) : std::string();
      s += structure.take(structure.count());
      strings.push_back(std::move(s));
    }
  }
};

Keyframe readKey(Pack& r) {
  Keyframe key;
  key.frame = r.structure.integer();
  uint64_t flags = r.structure.uint();
  // Bit 0 is x and bit 4 is alpha. A field whose bit is clear stays unset, which is not the same
  // as a value of 0.
  std::optional<double>* fields[] = {&key.x, &key.y, &key.scaleX, &key.scaleY, &key.alpha};
  for (int bit = 0; bit < 5; ++bit)
    if (flag(flags, bit)) *fields[bit] = r.number();
  return key;
}

Placement readPlacement(Pack& r, const std::string& holder, int frames) {
  Placement p;
  p.name = r.string();
  p.cls = r.string();
  uint64_t flags = r.structure.uint();
  p.fromFrame = 1, p.toFrame = frames;
  try {
    if (flag(flags, kSpan)) {
      int a = r.structure.integer();
      // The first frame is read in a statement of its own, since the order in which a call's
      // arguments are evaluated is not fixed.
      std::tie(p.fromFrame, p.toFrame) = checkSpan(a, r.structure.integer(), frames);
    }
  } catch (const PictureError& e) {
    throw PackError{holder + "." + p.name + ": " + e.message};
  }
  if (flag(flags, kX)) p.x = r.number();
  if (flag(flags, kY)) p.y = r.number();
  if (flag(flags, kScaleX)) p.scaleX = r.number();
  if (flag(flags, kScaleY)) p.scaleY = r.number();
  if (flag(flags, kAlpha)) p.alpha = r.number();
  // The flag is set for the exception: a placement without it is visible.
  p.visible = !flag(flags, kHidden);
  if (flag(flags, kText)) p.text = r.string();
  if (flag(flags, kKeys)) {
    size_t n = r.structure.count();
    p.keys.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      Keyframe key = readKey(r);
      // Needs the span, so the span is read before the keyframes.
      if (key.frame < p.fromFrame || key.frame > p.toFrame)
        throw PackError{holder + "." + p.name + ": keyframe outside its span"};
      p.keys.push_back(key);
    }
  }
  std::sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return p;
}

// The points share one scale and are differences from the point before on the same axis.
std::shared_ptr<const PathData> readPath(Pack& r) {
  auto path = std::make_shared<PathData>();
  path->verbs = std::string(r.structure.take(r.structure.count()));
  // The pack gives no count of coordinates: it follows from the verbs.
  size_t n = pathNumbers(path->verbs);
  PackReader& in = r.points;
  uint64_t k = in.uint();
  // Here the scale is a whole varint, not three bits, so it has to be checked before it indexes
  // the powers of ten.
  if (k > kRaw) throw PictureError{"a path's scale is out of range"};
  if (n > in.remaining()) throw PackError{"the packed library ends early"};
  path->points.reserve(n);
  int64_t last[2] = {0, 0};
  for (size_t i = 0; i < n; ++i) {
    if (k == kRaw) {
      path->points.push_back(in.raw());
      continue;
    }
    // Even places are x and odd ones y, each with its own running value.
    int64_t& m = last[i % 2];
    // The sum is kept in integers, so rounding never builds up along a path. With scale 1,
    // differences 10, 5 and -3 on one axis give 10, 15 and 12, that is 1.0, 1.5 and 1.2.
    m = exact(m + exact(unzigzag(in.uint())));
    path->points.push_back(double(m) / kPowersOfTen[k]);
  }
  return path;
}

Paint readPaint(Pack& r) {
  // An even value is a colour, its string's index in the upper bits: 6 means string 3. An odd one
  // only says that a gradient follows in the other streams.
  uint64_t v = r.names.uint();
  if (!(v & 1))
    return Paint{parseColor(r.stringAt(v >> 1)), nullptr};  // a colour: its string's index, doubled
  auto g = std::make_shared<Gradient>();
  uint64_t kind = r.structure.uint();
  if (kind == 0) {
    g->kind = Gradient::Kind::Linear;
    g->x1 = r.number(), g->y1 = r.number(), g->x2 = r.number(), g->y2 = r.number();
  } else if (kind == 1) {
    g->kind = Gradient::Kind::Radial;
    g->cx = r.number(), g->cy = r.number(), g->r = r.number(), g->fx = r.number(), g->fy = r.number();
  } else {
    throw PictureError{"a paint is a colour, or a gradient with linear or radial"};
  }
  // The count stands in the structure stream but each stop's offset in the numbers, so it is
  // bounded by the bytes left there.
  size_t stops = r.structure.count(r.numbers);
  g->stops.reserve(stops);
  for (size_t i = 0; i < stops; ++i) {
    double offset = r.number();
    g->stops.push_back(Gradient::Stop{offset, parseColor(r.string())});
  }
  // Without a matrix the gradient keeps the identity it was made with.
  if (r.structure.uint() == 1)
    for (double& m : g->matrix) m = r.number();
  checkGradient(*g);
  return Paint{Color{}, g};
}

// The table's size is deduced, so the range check follows the table when a name is added to it.
template <class E, size_t N>
E readName(PackReader& r, const E (&names)[N], const char* what) {
  uint64_t i = r.uint();
  if (i >= N) throw PictureError{std::string(what) + " is not understood"};
  return names[i];
}

Shape readNewPicture(Pack& r, int frames) {
  Shape s;
  PackReader& in = r.structure;
  uint64_t kind = in.uint();
  if (kind >= std::size(kKinds))
    throw PictureError{"a picture needs one of rect, round, ellipse, path, text, field"};
  s.kind = kKinds[kind];
  s.field = kind == kFieldKind;
  uint64_t flags = in.uint();
  ShapeText words;
  // A path's box is worked out from its outline and a text starts with a default area; the other
  // kinds, fields included, have theirs in the pack.
  if (s.kind == ShapeKind::Path)
    s.path = readPath(r), s.box = flatBounds(*s.path);
  else if (kind == kTextKind)
    words.text = r.string(), s.box = Rect{0, 0, 100, 20};
  else
    s.box = r.rect();
  if (flag(flags, kBox)) {
    // Read whatever the kind, so that the numbers after it are still found in their place.
    Rect box = r.rect();
    if (kind == kTextKind) s.box = box;  // only a text's area is given apart
  }
  if (flag(flags, kRadius)) s.radius = r.number();
  ShapeStyle style;
  if (flag(flags, kFill)) style.fill = readPaint(r);
  if (flag(flags, kStroke)) style.stroke = readPaint(r);
  if (flag(flags, kWidth)) style.width = r.number();
  static constexpr LineJoin kJoins[] = {LineJoin::Miter, LineJoin::Round, LineJoin::Bevel};
  static constexpr LineCap kCaps[] = {LineCap::Butt, LineCap::Round, LineCap::Square};
  static constexpr FillRule kRules[] = {FillRule::NonZero, FillRule::EvenOdd};
  if (flag(flags, kJoin)) style.join = readName(in, kJoins, "join");
  if (flag(flags, kCap)) style.cap = readName(in, kCaps, "cap");
  if (flag(flags, kMiter)) style.miterLimit = r.number();
  if (flag(flags, kRule)) style.rule = readName(in, kRules, "rule");
  if (flag(flags, kSize)) words.fontSize = r.number();
  if (flag(flags, kBold)) words.bold = in.uint() != 0;
  if (flag(flags, kAlign)) words.align = r.string();
  // Other kinds get no text record and fall back on the shared plain one.
  if (s.kind == ShapeKind::Text) s.setText(words);
  if (flag(flags, kFrames)) {
    int a = in.integer();
    std::tie(s.fromFrame, s.toFrame) = checkSpan(a, in.integer(), frames);
  }
  finishShape(s, style, &r.styles);
  return s;
}

// A picture met before is its number among the distinct ones, plus one; its frames are checked against
// the holder it is in now.
// `holder` is the symbol being read; the picture read goes after its last.
Shape readPicture(Pack& r, const Symbol& holder) {
  int frames = holder.frames;
  uint64_t ref = r.structure.uint();
  if (ref == 0) {
    Shape s = readNewPicture(r, frames);
    // Noted before either list grows: read.size() is the number this symbol will get, and
    // shapes.size() the place the caller's push_back will give the picture.
    r.pictures.emplace_back(r.read.size(), holder.shapes.size());
    return s;
  }
  if (ref > r.pictures.size()) throw PictureError{"a picture refers to one not read yet"};
  auto [symbol, index] = r.pictures[ref - 1];
  // The symbol being read is not in `read` yet, so its own earlier pictures come from the holder.
  // The copy shares the path, style and text records with the first one.
  Shape s = symbol == r.read.size() ? holder.shapes[index] : r.read[symbol]->shapes[index];
  // INT_MAX means that no frames were given; such a picture shows in a holder of any length.
  if (s.toFrame != INT_MAX) checkSpan(s.fromFrame, s.toFrame, frames);
  return s;
}

Symbol readSymbol(Pack& r) {
  Symbol s;
  PackReader& in = r.structure;
  s.name = r.string();
  auto fail = [&](const std::string& what) { throw PackError{s.name + ": " + what}; };
  // Read ahead of the labels, placements, pictures and stops, which are all checked against it.
  s.frames = in.integer();
  if (s.frames < 1) fail("needs at least one frame");
  size_t labels = in.count();
  s.labels.reserve(labels);
  for (size_t i = 0; i < labels; ++i) {
    const std::string& label = r.string();
    int frame = in.integer();
    if (frame < 1 || frame > s.frames)
      fail("label \"" + label + "\" on frame " + std::to_string(frame) + " past the end");
    s.labels.emplace_back(frame, label);
  }
  // Sorted by frame, then by text, so of two labels on one frame labelAt() gives the later in the
  // alphabet.
  std::sort(s.labels.begin(), s.labels.end());
  size_t children = in.count();
  s.placements.reserve(children);
  for (size_t i = 0; i < children; ++i) s.placements.push_back(readPlacement(r, s.name, s.frames));
  size_t pictures = in.count();
  s.shapes.reserve(pictures);
  for (size_t i = 0; i < pictures; ++i) {
    try {
      s.shapes.push_back(readPicture(r, s));
    } catch (const PictureError& e) {
      // Pictures are counted from 1 in messages, as in the JSON reader.
      fail("picture " + std::to_string(i + 1) + ": " + e.message);
    }
  }
  uint64_t flags = in.uint();
  try {
    if (flag(flags, kHit)) s.hitArea = r.rect();
    if (flag(flags, kMask)) s.mask = r.rect();
  } catch (const PictureError& e) {
    fail(e.message);
  }
  size_t stops = in.count();
  s.stops.reserve(stops);
  for (size_t i = 0; i < stops; ++i) {
    int frame = in.integer();
    if (frame < 1 || frame > s.frames) fail("stop on frame " + std::to_string(frame) + " past the end");
    s.stops.push_back(frame);
  }
  return s;
}

}  // namespace

std::optional<std::string> SymbolLibrary::loadPacked(std::string_view bytes) {
  // Emptied first, so that every failure below leaves the library without symbols.
  symbols_.clear();
  std::map<std::string, Symbol> parsed;
  try {
    if (!bytes.starts_with(kMagic)) return "symbol library: not a packed library (its first bytes are wrong)";
    PackReader whole(bytes.substr(kMagic.size()));
    uint64_t lengths[3];
    for (uint64_t& n : lengths) n = whole.uint();
    Pack r;
    r.structure = PackReader(whole.take(lengths[0]));
    r.numbers = PackReader(whole.take(lengths[1]));
    r.points = PackReader(whole.take(lengths[2]));
    // The names stream has no length of its own: it is whatever the other three leave.
    r.names = PackReader(whole.take(whole.remaining()));
    uint64_t fps = r.structure.uint();
    if (fps < 1 || fps > uint64_t(INT_MAX)) return "symbol library: fps must be at least 1";
    double width = r.number(), height = r.number();
    // Must come before the symbols, which name everything by index into this table.
    r.readStrings();
    size_t n = r.structure.count();
    for (size_t i = 0; i < n; ++i) {
      Symbol s = readSymbol(r);
      // Copied, because s is moved into the map while the name is still needed for the message.
      std::string name = s.name;
      auto [at, fresh] = parsed.emplace(name, std::move(s));
      if (!fresh) return name + ": a second symbol of that name";
      r.read.push_back(&at->second);
    }
    // A whole pack uses up all four streams; bytes left in one mean that the reading and the
    // layout do not agree.
    for (PackReader* stream : {&r.structure, &r.numbers, &r.points, &r.names})
      if (stream->remaining()) return "symbol library: bytes after the packed library's end";
    // Set only after everything has been read, so a pack that fails to read leaves the earlier
    // rate and stage size.
    fps_ = int(fps), width_ = width, height_ = height;
  } catch (const PackError& e) {
    return e.message;
  } catch (const PictureError& e) {
    // Catches what no reader gave a name to, such as a placement's x that is not finite.
    return "symbol library: " + e.message;
  }
  return adopt(std::move(parsed));
}

}  // namespace er
