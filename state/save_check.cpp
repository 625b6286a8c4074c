#include "state/save_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "state/view_membership.h"

namespace er {
namespace {

enum class Shape {
  kScene,      // a scene's root frame, 4 to 14: the save is unusable without one
  kWhole,      // a whole-number field within [min, max]
  kConstant,   // one of the game's constants: only its own value is taken
  kCountdown,  // the advertisement countdown, a number within [min, max]
  kClockText,  // half of the clock text: a text, or none before the clock first shows
  kItemIds,    // the inventory order: item ids from 1 to max, each once, no placeholder
  kMembers,    // a membership list: "" and then view numbers from 1 to max, each once
  kUnchanged,  // a list the game never changes: only the new game's content is taken
  kFlags,      // a list whose index 0 is the placeholder "": its entries are kept, the placeholder restored
};

struct KeyRule {
  std::string_view key;
  Shape shape;
  double min = 0, max = 0;
};

constexpr int kFirstScene = 4, kLastScene = 14;
constexpr int kItems = 63;
// Far beyond any game (a thousand years of counted seconds stay below it) and far enough below 2^31 that
// the clock's steps (a second, seven points) never overflow.
constexpr double kCountLimit = 1e9;
// The countdown counts 300 seconds down.
constexpr double kCountdownStart = 300;

// A row for every key whose value the game turns into an index, a count it steps, or a loop bound, and
// for the lists with a placeholder. A flag of any value is reachable: one that is not 0 is pending, a
// missing one reads as pending.
constexpr KeyRule kRules[] = {
    {"lastFrame", Shape::kScene, kFirstScene, kLastScene},
    {"timeCnt", Shape::kCountdown, 0, kCountdownStart},
    {"min", Shape::kClockText},
    {"sec", Shape::kClockText},
    {"timerunss", Shape::kWhole, 0, kCountLimit},
    {"score", Shape::kWhole, 0, kCountLimit},
    {"ksk", Shape::kWhole, -kCountLimit, kCountLimit},
    {"objectTaken", Shape::kWhole, -kCountLimit, kCountLimit},
    {"ans", Shape::kWhole, 0, kItems},
    {"gesec", Shape::kWhole, -kCountLimit, kCountLimit},
    {"sub", Shape::kWhole, -kCountLimit, kCountLimit},
    {"mm", Shape::kWhole, -kCountLimit, kCountLimit},
    {"array", Shape::kItemIds, 1, kItems},
    // The open view: 0 for none, else a view of the scene's board (the largest board has 21).
    {"TopCount", Shape::kWhole, 0, 21},
    {"NCount", Shape::kWhole, -kCountLimit, kCountLimit},
    {"cnt", Shape::kWhole, -kCountLimit, kCountLimit},
    {"ClueCount", Shape::kWhole, -kCountLimit, kCountLimit},
    {"ShotCount", Shape::kWhole, -kCountLimit, kCountLimit},
    {"CmCount", Shape::kWhole, -kCountLimit, kCountLimit},
    {"CmCount2", Shape::kWhole, -kCountLimit, kCountLimit},
    {"PuzCount", Shape::kWhole, -kCountLimit, kCountLimit},
    {"down_num", Shape::kWhole, -kCountLimit, kCountLimit},
    {"total", Shape::kConstant, kItems},
    {"INVCount", Shape::kConstant, 100},
    {"Ntotal", Shape::kConstant, 20},
    // Pieces of the counted items held: at most as many as there are pieces.
    {"BlackCount", Shape::kWhole, 0, 32},
    {"WhiteCount", Shape::kWhole, 0, 16},
    {"SilverCount", Shape::kWhole, -kCountLimit, kCountLimit},
    {"ScrewCount", Shape::kWhole, -kCountLimit, kCountLimit},
    {"CutCount", Shape::kWhole, -kCountLimit, kCountLimit},
    // The views each zoom board has; MArr7 belongs to no board and keeps its one member. A list with a
    // member no board has is not trimmed: an empty list would close every view of the room for good, the
    // way out among them, so the board starts over from its new game's list.
    {"MArr1", Shape::kMembers, 1, 21},
    {"MArr2", Shape::kMembers, 1, 12},
    {"MArr3", Shape::kMembers, 1, 1},
    {"MArr4", Shape::kMembers, 1, 1},
    {"MArr5", Shape::kMembers, 1, 1},
    {"MArr6", Shape::kMembers, 1, 3},
    {"MArr7", Shape::kMembers, 1, 1},
    {"MArr8", Shape::kMembers, 1, 3},
    {"MArr9", Shape::kMembers, 1, 4},
    {"MArr10", Shape::kMembers, 1, 4},
    // Flag and text lists: any entry reads as pending or done, but index 0 is never a flag.
    {"ObjArr", Shape::kFlags},
    {"HitArr", Shape::kFlags},
    {"openArr", Shape::kFlags},
    {"PuzzleArr", Shape::kFlags},
    {"BlackArr", Shape::kFlags},
    {"WhiteArr", Shape::kFlags},
    {"BlueArr", Shape::kFlags},
    {"ScrewArr", Shape::kFlags},
    {"CutArr", Shape::kFlags},
    {"SilverArr", Shape::kFlags},
    {"KNArr", Shape::kFlags},
    // Index i opens frame i + 1 of the close-up overlay, which has a frame only for each default entry.
    {"InwArr", Shape::kUnchanged},
    {"hArr1", Shape::kFlags},
    {"hArr2", Shape::kFlags},
    {"closeArr", Shape::kFlags},
    {"clueArr", Shape::kFlags},
    {"JoinArr", Shape::kFlags},
};

const KeyRule* ruleFor(std::string_view key) {
  for (const KeyRule& rule : kRules)
    if (rule.key == key) return &rule;
  return nullptr;
}

// Finite, within [min, max]; a fraction is allowed where whole fields cut it toward zero.
bool numberWithin(const Value& v, double min, double max) {
  return v.isNumber() && std::isfinite(v.number()) && v.number() >= min && v.number() <= max;
}

bool wholeWithin(const Value& v, double min, double max) {
  return numberWithin(v, min, max) && v.number() == std::trunc(v.number());
}

// The entries of `stored` from index `first` that are whole numbers within [min, max], each once.
List soundIds(const List& stored, size_t first, double min, double max) {
  List kept;
  std::set<double> seen;
  for (size_t i = first; i < stored.size(); ++i)
    if (wholeWithin(stored[i], min, max) && seen.insert(stored[i].number()).second) kept.push_back(stored[i]);
  return kept;
}

// A counted item: a piece taken sets one of `taken`, a piece placed one of `placed`, so the pieces in hand
// are their difference.
struct CountedItem {
  int item;
  List MyVarFields::*pieces;
  int32_t MyVarFields::*count;
  std::array<int, 3> taken, placed;
};

constexpr CountedItem kCounted[] = {
    {22, &MyVarFields::BlackArr, &MyVarFields::BlackCount, {1, 2, 3}, {7, 8, 9}},
    {29, &MyVarFields::WhiteArr, &MyVarFields::WhiteCount, {1, 2, 3}, {7, 8, 9}},
};

bool isCounted(int item) {
  return std::any_of(std::begin(kCounted), std::end(kCounted),
                     [&](const CountedItem& c) { return c.item == item; });
}

int doneAmong(const List& flags, const std::array<int, 3>& entries) {
  return int(std::count_if(entries.begin(), entries.end(), [&](int e) { return isDone(flags, e); }));
}

using Broken = std::optional<std::string>;

// Items no play gives: none can be in the strip.
constexpr int kNeverGiven[] = {3, 14, 21, 44, 50, 58};

bool neverGiven(int item) {
  return std::find(std::begin(kNeverGiven), std::end(kNeverGiven), item) != std::end(kNeverGiven);
}

// An item and a flag entry that records something of it.
struct ItemFlag {
  int item;
  List MyVarFields::*flags;
  int entry;
};

// Where the game records that an item left the strip for good: the entry its last use sets done, the
// item's own HitArr entry unless a row here says otherwise.
constexpr ItemFlag kSpentElsewhere[] = {
    // the clue of the lights goes with their solution
    {25, &MyVarFields::PuzzleArr, 3},
    // changed in the close-up into the item taken there
    {32, &MyVarFields::ObjArr, 33},
    {40, &MyVarFields::ObjArr, 61},
    {57, &MyVarFields::ObjArr, 48},
    {59, &MyVarFields::ObjArr, 55},
    // used several times: gone at the last use
    {45, &MyVarFields::openArr, 7},
    {63, &MyVarFields::openArr, 25},
};

bool spent(const MyVarFields& r, int item) {
  for (const ItemFlag& s : kSpentElsewhere)
    if (s.item == item) return isDone(r.*s.flags, s.entry) || at(r.*s.flags, s.entry) == Value("Done");
  return isDone(r.HitArr, item);
}

// A take its giver records with a flag of its own as well.
constexpr ItemFlag kTakenAlsoAt[] = {
    {12, &MyVarFields::openArr, 1},  // the horse's gift
};

bool taken(const MyVarFields& r, int item) {
  for (const ItemFlag& t : kTakenAlsoAt)
    if (t.item == item && isDone(r.*t.flags, t.entry)) return true;
  return isDone(r.ObjArr, item);
}

void markTaken(MyVarFields& r, int item) {
  for (const ItemFlag& t : kTakenAlsoAt)
    if (t.item == item) put(r.*t.flags, t.entry, Value(0));
  put(r.ObjArr, item, Value(0));
}

bool held(const MyVarFields& r, int item) {
  return std::find(r.array.begin(), r.array.end(), Value(item)) != r.array.end();
}

// The piece flags decide: a count or a strip that disagrees with them is a count or a strip no play
// left, while the flags keep which piece lies where.
Broken countsFollowPieces(MyVarFields& r) {
  for (const CountedItem& c : kCounted) {
    const List& pieces = r.*c.pieces;
    int inHand = doneAmong(pieces, c.taken) - doneAmong(pieces, c.placed);
    if (inHand < 0)
      return "item " + std::to_string(c.item) + " has more pieces placed than taken " +
             Value(pieces).toString();
    r.*c.count = inHand;
    auto icon = std::find(r.array.begin(), r.array.end(), Value(c.item));
    // A take puts a first piece at the front of the strip.
    if (inHand > 0 && icon == r.array.end()) r.array.insert(r.array.begin(), Value(c.item));
    if (inHand == 0 && icon != r.array.end()) r.array.erase(icon);
  }
  return std::nullopt;
}

// An item in the strip or spent has left its pickup, since a use needs its item in hand: a pickup still
// pending would give it a second time.
Broken heldOrSpentIsTaken(MyVarFields& r) {
  for (int item = 1; item <= kItems; ++item)
    if (!isCounted(item) && !neverGiven(item) && (held(r, item) || spent(r, item))) markTaken(r, item);
  return std::nullopt;
}

Broken neverGivenNotHeld(MyVarFields& r) {
  std::erase_if(r.array, [](const Value& v) { return neverGiven(int(v.number())); });
  return std::nullopt;
}

// Which of the three is wrong cannot be told: a take that never happened, an item lost from the strip
// and a use undone read the same, and each reading would give or take away what a take or a use did
// besides (a view it retired, the views it added).
Broken heldWhileTakenAndNotSpent(MyVarFields& r) {
  for (int item = 1; item <= kItems; ++item) {
    if (isCounted(item) || neverGiven(item)) continue;
    bool given = taken(r, item), inStrip = held(r, item), gone = spent(r, item);
    const std::string which = "item " + std::to_string(item);
    if (inStrip && gone) return which + " is in the strip and was spent";
    if (given && !inStrip && !gone) return which + " was taken, is not in the strip and was never spent";
  }
  return std::nullopt;
}

struct CrossFieldRule {
  std::string_view holds;
  Broken (*restore)(MyVarFields&);
};

// In order: a rule may add to the strip what a later one reads.
constexpr CrossFieldRule kCrossFieldRules[] = {
    {"the count of a counted item is its pieces in hand, its icon in the strip while there are some",
     countsFollowPieces},
    {"no play gives items 3, 14, 21, 44, 50 or 58", neverGivenNotHeld},
    {"an item in the strip or spent has been taken", heldOrSpentIsTaken},
    {"an item is in the strip exactly while it is taken and not yet spent", heldWhileTakenAndNotSpent},
};

}  // namespace

Broken restoreCrossFieldRules(MyVarFields& record, const std::set<std::string_view>& keysNotTaken) {
  for (const CrossFieldRule& rule : kCrossFieldRules)
    if (Broken why = rule.restore(record)) return std::string(rule.holds) + ", but " + *why;
  // Last: it reads the takes the rules above have settled.
  membershipFollowsProgress(record, keysNotTaken);
  return std::nullopt;
}

int storedScene(const Value& lastFrame) {
  return wholeWithin(lastFrame, kFirstScene, kLastScene) ? int(lastFrame.number()) : 0;
}

std::optional<std::string> unusableSave(const Store& store) {
  if (!store.has("lastFrame")) return std::nullopt;
  Value last = store.read("lastFrame");
  // A store cleared by play leaves no key at all, so a scene key that names no scene is damage.
  if (storedScene(last) == 0) return "the scene " + last.toString() + " is none of the game's scenes";
  return std::nullopt;
}

std::optional<Value> admittedValue(std::string_view key, const Value& stored) {
  const KeyRule* rule = ruleFor(key);
  if (!rule) return stored;
  switch (rule->shape) {
    case Shape::kScene:
    case Shape::kWhole:
      // A fraction is cut toward zero by the field; only the whole part must lie within the range.
      if (!numberWithin(stored, rule->min, rule->max + 1) || std::trunc(stored.number()) > rule->max)
        return std::nullopt;
      return stored;
    case Shape::kConstant:
      return stored == Value(rule->min) ? std::optional<Value>(stored) : std::nullopt;
    case Shape::kCountdown:
      return numberWithin(stored, rule->min, rule->max) ? std::optional<Value>(stored) : std::nullopt;
    case Shape::kClockText:
      return stored.isText() || stored.isNone() ? std::optional<Value>(stored) : std::nullopt;
    case Shape::kItemIds:
      if (!stored.isList()) return std::nullopt;
      return Value(soundIds(stored.list(), 0, rule->min, rule->max));
    case Shape::kMembers: {
      if (!stored.isList() || stored.list().empty() || stored.list()[0] != Value("")) return std::nullopt;
      const List& members = stored.list();
      if (soundIds(members, 1, rule->min, rule->max).size() != members.size() - 1) return std::nullopt;
      return stored;
    }
    case Shape::kUnchanged: {
      std::optional<Value> fresh = MyVar::newGameValue(key);
      return fresh && *fresh == stored ? std::optional<Value>(stored) : std::nullopt;
    }
    case Shape::kFlags: {
      if (!stored.isList() || stored.list().empty()) return std::nullopt;
      List flags = stored.list();
      flags[0] = Value("");
      return Value(std::move(flags));
    }
  }
  return stored;
}

}  // namespace er
