// The packed symbol library the game embeds loads to exactly the library its JSON loads to, and a damaged
// pack is a clear error, never a crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "runtime/symbol.h"

namespace er {

// Loads one symbol library twice, from JSON text and from packed bytes, and compares the two by
// writing each symbol out as text with its numbers exact. The packed bytes are the embedded asset
// or come from running the packer script on JSON written in the test, so packer and loader are
// checked together. Broken content must fail in both readers with the same message. Damaged bytes
// go to the packed reader alone, and whenever it reports a failure the library has to be empty.
const std::map<std::string, std::string>& embeddedAssets();

namespace {

// Every field a symbol holds, numbers as their exact bits, so two libraries are equal when their texts are.
std::string hex(double v) {
  // %a writes the double in hexadecimal, so nothing is rounded away and -0.0 differs from 0.0,
  // which == would call equal. The longest such text is far shorter than the buffer.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", v);
  return buf;
}
std::string hex(const std::optional<double>& v) { return v ? hex(*v) : "-"; }
std::string describe(const Rect& r) { return hex(r.x) + "," + hex(r.y) + "," + hex(r.w) + "," + hex(r.h); }
std::string describe(const Color& c) { return hex(c.r) + "," + hex(c.g) + "," + hex(c.b) + "," + hex(c.a); }
std::string describe(const std::optional<Paint>& p) {
  if (!p) return "none";
  if (!p->gradient) return describe(p->color);
  const Gradient& g = *p->gradient;
  std::ostringstream out;
  out << int(g.kind);
  for (double v : {g.x1, g.y1, g.x2, g.y2, g.cx, g.cy, g.r, g.fx, g.fy}) out << " " << hex(v);
  for (auto& s : g.stops) out << " [" << hex(s.offset) << " " << describe(s.color) << "]";
  for (double m : g.matrix) out << " " << hex(m);
  return out.str();
}

// One line for each part, so a failed comparison shows where the symbols differ. Lists are written
// in stored order, so order is compared too. A field added to Symbol, Placement or Shape is
// checked only once it is written here.
std::string describe(const Symbol& s) {
  std::ostringstream out;
  out << s.name << " frames " << s.frames << " index " << s.index << "\n";
  for (auto& [f, l] : s.labels) out << " label " << f << " " << l << "\n";
  for (const Placement& p : s.placements) {
    out << " child " << p.name << " " << p.cls << " " << p.fromFrame << "-" << p.toFrame << " "
        << (p.symbol ? p.symbol->name : "?") << " " << p.nameHash << " " << p.numberAt << " " << p.number
        << " " << hex(p.x) << " " << hex(p.y) << " " << hex(p.scaleX) << " " << hex(p.scaleY) << " "
        << hex(p.alpha) << " " << p.visible << " '" << p.text << "'\n";
    for (const Keyframe& k : p.keys)
      out << "  key " << k.frame << " " << hex(k.x) << " " << hex(k.y) << " " << hex(k.scaleX) << " "
          << hex(k.scaleY) << " " << hex(k.alpha) << "\n";
  }
  for (const Shape& sh : s.shapes) {
    out << " shape " << int(sh.kind) << " " << describe(sh.box) << " r " << hex(sh.radius) << " fill "
        << describe(sh.style().fill) << " stroke " << describe(sh.style().stroke) << " "
        << hex(sh.style().width) << " " << int(sh.style().join) << int(sh.style().cap) << int(sh.style().rule)
        << " " << hex(sh.style().miterLimit) << " '" << sh.text() << "' " << sh.field << " "
        << hex(sh.fontSize()) << " " << sh.bold() << " " << sh.align() << " " << sh.fromFrame << "-"
        << sh.toFrame << "\n";
    // What the pointer leads to is written, since addresses would differ between two equal
    // libraries. A path on one side only also shows, as an extra line.
    if (sh.path) {
      out << "  path " << sh.path->verbs;
      for (double v : sh.path->points) out << " " << hex(v);
      out << "\n";
    }
  }
  if (s.hitArea) out << " hit " << describe(*s.hitArea) << "\n";
  if (s.mask) out << " mask " << describe(*s.mask) << "\n";
  for (int f : s.stops) out << " stop " << f << "\n";
  return out.str();
}

// Equal counts come first: with them, finding each JSON name in the packed library proves that
// neither holds a name the other lacks. The ASSERTs leave this function only; the calling test
// goes on.
void expectSameLibrary(const SymbolLibrary& json, const SymbolLibrary& packed) {
  EXPECT_EQ(json.fps(), packed.fps());
  EXPECT_EQ(hex(json.stageWidth()), hex(packed.stageWidth()));
  EXPECT_EQ(hex(json.stageHeight()), hex(packed.stageHeight()));
  ASSERT_EQ(json.all().size(), packed.all().size());
  for (auto& [name, s] : json.all()) {
    const Symbol* other = packed.find(name);
    ASSERT_NE(other, nullptr) << name;
    EXPECT_EQ(describe(s), describe(*other));
  }
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Packs `json` with the build's own packer, as the build packs the game's library.
std::string pack(const std::string& json) {
  // The process id keeps test processes running side by side out of each other's files. Calls
  // within one process share the folder name, so each removes the folder before it returns and no
  // earlier out.bin can be read by mistake.
  auto dir = std::filesystem::temp_directory_path() / ("er_pack_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the packer opens it.
  std::ofstream(dir / "in.json") << json;
  std::string command = std::string(ER_PYTHON) + " -B '" + ER_SOURCE_DIR + "/assets/gen/pack_symbols.py' '" +
                        (dir / "in.json").string() + "' '" + (dir / "out.bin").string() + "'";
  // EXPECT, because ASSERT can't be used in a function that returns a value. If a failed run
  // leaves no out.bin, readFile gives an empty string, which the loader refuses as not a packed
  // library.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::string bytes = readFile(dir / "out.bin");
  std::filesystem::remove_all(dir);
  return bytes;
}

const std::string& gamePack() { return embeddedAssets().at("symbols.bin"); }

TEST(SymbolPackTest, TheGamesPackLoadsToWhatItsJsonLoadsTo) {
  SymbolLibrary json, packed;
  std::string text = readFile(ER_SYMBOLS_JSON);
  ASSERT_FALSE(text.empty()) << ER_SYMBOLS_JSON;
  ASSERT_EQ(json.load(text), std::nullopt);
  ASSERT_EQ(packed.loadPacked(gamePack()), std::nullopt);
  expectSameLibrary(json, packed);
}

// What the game's own library does not hold: a mask, numbers no short decimal gives, defaults overridden.
TEST(SymbolPackTest, EdgeCasesLoadAsTheirJsonDoes) {
  // Values that are easy to lose: 0.30000000000000004 is the next double above 0.3 and needs all
  // 17 digits, and -0.0 must keep its sign. Keys come with frame 3 before frame 1 and two labels
  // share frame 2, so both readers must settle order and duplicates alike. The first library
  // leaves its symbol empty, to compare the defaults.
  const char* const libraries[] = {
      R"({"symbols": {"A": {}}})",
      R"({"fps": 12, "stage": [1e300, -0.0], "symbols": {
        "M": {"frames": 3, "mask": [0.1, -0.0, 1e-9, 123456789.123456789], "hit": [1, 2, 3, 4], "stops": [1, 3],
              "labels": {"b": 2, "a": 2}, "children": [
          {"name": "k1", "class": "P", "scale": 0.30000000000000004, "alpha": 0.5, "x": -7.25, "y": 1e21,
           "keys": [{"frame": 3, "x": 1}, {"frame": 1, "alpha": 0.125, "scaleY": 2}]},
          {"name": "k2", "class": "P", "frames": 2, "scaleX": 3, "visible": false, "text": "é ✓"}]},
        "P": {"pictures": [
          {"path": "MLQCZ", "pts": [0, 0, 1.5, -2.25, 3, 3, 4, 4, 0.1, 0.2, 0.3, 0.4, -5, 6], "stroke": "#11223344",
           "width": 2.5, "join": "bevel", "cap": "square", "miter": 9, "rule": "evenodd", "frames": [1, 1]},
          {"path": "ML", "pts": [3.141592653589793, 0, 1e-7, 2]},
          {"text": "hi", "box": [1, 2, 3, 4], "size": 11.5, "bold": true, "align": "center"},
          {"text": "default box"},
          {"field": [0, 0, 50, 10], "fill": "#00ff00", "align": "right"},
          {"round": [0, 0, 5, 5], "r": 1.5, "fill": {"radial": [1, 2, 3, 4, 5], "stops": [[0, "#000000"],
           [0.333, "#ffffff80"]], "matrix": [2, 0, 0, 2, 1.5, -1]}},
          {"ellipse": [0, 0, 5, 5], "fill": {"linear": [0, 0, 1, 1], "stops": [[0, "#000000"], [1, "#ffffff"]]}},
          {"rect": [0, 0, 1, 1]}]}}})",
      // Pictures met before, in the symbol being read and in one read earlier, painted alike.
      R"({"symbols": {"A": {"frames": 2, "pictures": [{"rect": [0, 0, 1, 1], "fill": "#ff0000"},
          {"ellipse": [1, 1, 2, 2], "fill": "#ff0000", "frames": 2}, {"rect": [0, 0, 1, 1], "fill": "#ff0000"}]},
        "B": {"frames": 3, "pictures": [{"ellipse": [1, 1, 2, 2], "fill": "#ff0000", "frames": 2},
          {"path": "MQ", "pts": [0, 0, 1, 1, 2, 0], "fill": "#ff0000"}, {"rect": [0, 0, 1, 1], "fill": "#ff0000"}]},
        "C": {"pictures": [{"path": "MQ", "pts": [0, 0, 1, 1, 2, 0], "fill": "#ff0000"}]}}})",
  };
  for (const char* library : libraries) {
    SCOPED_TRACE(library);
    SymbolLibrary json, packed;
    ASSERT_EQ(json.load(library), std::nullopt);
    ASSERT_EQ(packed.loadPacked(pack(library)), std::nullopt);
    expectSameLibrary(json, packed);
  }
}

// A pack whose content breaks a rule of the library is refused with the JSON reader's own words.
TEST(SymbolPackTest, BrokenContentIsRefusedAsItsJsonIs) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"symbols": {"A": {"children": [{"name": "b", "class": "Gone"}]}}})", "A.b: unknown class Gone"},
      {R"({"symbols": {"A": {"children": [{"name": "b", "class": "A"}]}}})", "A: holds itself (A > A)"},
      {R"({"symbols": {"A": {"frames": 2, "labels": {"x": 3}}}})", "label \"x\" on frame 3 past the end"},
      {R"({"symbols": {"A": {"pictures": [{"path": "LM", "pts": [0, 0, 1, 1]}]}}})", "a path begins with M"},
      {R"({"symbols": {"A": {"pictures": [{"rect": [0, 0, 1, 1], "frames": 2}]}}})", "outside 1..1"},
      // The same picture again, in a holder too short for its frames.
      {R"({"symbols": {"A": {"frames": 3, "pictures": [{"rect": [0, 0, 1, 1], "frames": 2}]},
          "B": {"pictures": [{"rect": [0, 0, 1, 1], "frames": 2}]}}})",
       "B: picture 1: frames [2, 2] outside 1..1"},
      {R"({"symbols": {"A": {"pictures": [{"text": "t", "fill": {"linear": [0, 0, 1, 1],
          "stops": [[0, "#000000"], [1, "#ffffff"]]}}]}}})",
       "a text is filled with a colour"},
      {R"({"symbols": {"A": {"pictures": [{"rect": [0, 0, 1, 1], "fill": {"linear": [0, 0, 1, 1],
          "stops": [[0.5, "#000000"], [0.2, "#ffffff"]]}}]}}})",
       "offsets from 0 to 1 in order"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    SymbolLibrary json, packed;
    auto fromJson = json.load(c.json);
    // pack() expects the packer to succeed, so the broken content has to get through it and be
    // refused by the loader.
    auto fromPack = packed.loadPacked(pack(c.json));
    ASSERT_TRUE(fromJson && fromPack);
    EXPECT_EQ(*fromJson, *fromPack);
    EXPECT_NE(fromPack->find(c.message), std::string::npos) << *fromPack;
    EXPECT_EQ(packed.all().size(), 0u);
  }
}

// Cut short anywhere, given a wrong head or a byte too many, or with bytes changed at random, the pack
// is refused with a message (or, changed, may still hold a valid library), and nothing reads past it.
TEST(SymbolPackTest, DamagedPackIsAClearError) {
  const std::string& whole = gamePack();
  SymbolLibrary library;
  struct Damage {
    const char* what;
    std::string bytes;
    const char* message;
  };
  // The two packs written by hand give their lengths, 13 and 16 bytes, because they hold zero
  // bytes at which a plain literal would end. Both begin with the eight-byte head, so the reader
  // gets as far as the content.
  std::vector<Damage> damages = {
      {"empty", "", "not a packed library"},
      {"the JSON form", R"({"symbols": {}})", "not a packed library"},
      {"wrong head", "X" + whole.substr(1), "not a packed library"},
      {"a byte too many", whole + '\0', "bytes after the packed library's end"},
      {"a stream past the end", std::string("ERSYMB2\n\xff\xff\x03\x00\x00", 13), "ends early"},
      {"a count past the end", std::string("ERSYMB2\n\x03\x02\x00\x1e\xff\x7f\x00\x00", 16),
       "a count runs past the packed library's end"},
  };
  // Starts just after the eight-byte head and spreads about 97 cuts over the pack: 97000 bytes
  // give a step of 1000 and cuts at 8, 1008 and so on to 96008. The full length is never used, as
  // that is the valid pack.
  for (size_t cut = 8; cut < whole.size(); cut += whole.size() / 97)
    damages.push_back({"cut", whole.substr(0, cut), ""});
  for (const Damage& d : damages) {
    SCOPED_TRACE(std::string(d.what) + " at " + std::to_string(d.bytes.size()));
    auto failure = library.loadPacked(d.bytes);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(d.message), std::string::npos) << *failure;
    EXPECT_EQ(library.all().size(), 0u);
  }
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string bytes = whole;
    // Leaves the head alone, since a wrong one is refused before the content is tried. In a pack
    // of 1000 bytes, random() % 992 gives 0 to 991, so bytes 8 to 999 can change.
    for (int i = 0; i < 3; ++i) bytes[8 + random() % (bytes.size() - 8)] = char(random());
    // A returned value means failure. The library may still hold what an earlier round loaded, so
    // a failed load has to clear it.
    if (library.loadPacked(bytes)) {
      EXPECT_EQ(library.all().size(), 0u);
    }
  }
}

}  // namespace
}  // namespace er
