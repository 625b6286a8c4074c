/*
 * Checks the game's record and stage after a step and describes the first rule found broken. Four
 * checks look at the present state alone: icon selection, inventory, board lists and piece counts.
 * The fifth compares the flag lists with the copy kept from the previous call, so it depends on
 * one InvariantWatch seeing the steps of a run in order. Each check returns nothing when its rule
 * holds, and a later one runs only if those before it passed.
 */
#include "app/explore/invariants.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "app/driver/clip_path.h"
#include "content/board_table.h"

namespace er::explore {

namespace {

// The ids order() accepts, both ends included; kLastItem also sizes its bitset, so the range test
// has to come before the bit is touched.
constexpr int kFirstItem = 1, kLastItem = 63;

// A counted item: the entries of its pieces set at their takes and at their places, and its count.
struct CountedItem {
  const char* name;
  int item;
  List MyVarFields::*pieces;
  int32_t MyVarFields::*count;
  std::array<int, 3> taken, placed;
};

// Entries 1 to 3 are set by takes and 7 to 9 by placings. With 1, 2 and 7 done, two were taken and
// one placed, so the count must be 1 and the item must be in the inventory.
constexpr std::array<CountedItem, 2> kCounted{{
    {"BlackCount", 22, &MyVarFields::BlackArr, &MyVarFields::BlackCount, {1, 2, 3}, {7, 8, 9}},
    {"WhiteCount", 29, &MyVarFields::WhiteArr, &MyVarFields::WhiteCount, {1, 2, 3}, {7, 8, 9}},
}};

template <typename Record>
struct FlagListName {
  const char* name;
  List Record::*list;
};

// Templated because the same three lists exist in both MyVarFields and the watch's own copy; index
// k means the same list in either, which oneWay() and check() rely on.
template <typename Record>
constexpr std::array<FlagListName<Record>, 3> kOneWayFlags{
    {{"HitArr", &Record::HitArr}, {"ObjArr", &Record::ObjArr}, {"openArr", &Record::openArr}}};

bool held(const MyVar& my, int item) {
  for (const Value& v : my.array)
    if (v == Value(item)) return true;
  return false;
}

int doneCount(const List& l, const std::array<int, 3>& entries) {
  int n = 0;
  for (int e : entries) n += isDone(l, e) ? 1 : 0;
  return n;
}

std::optional<std::string> selection(Clip& root) {
  // Where the path pannals.content leads.
  Clip* strip = root.child("pannals");
  Clip* content = strip ? strip->child("content") : nullptr;
  if (!content) return std::nullopt;
  std::string selected;
  int count = 0;
  for (const ClipPtr& c : content->children()) {
    // An icon counts as selected when its clip is named md... and stands on frame 2; other
    // children of the strip are ignored.
    if (c->currentFrame() != 2 || !c->name().starts_with("md")) continue;
    selected += (count++ ? ", " : "") + c->name();
  }
  if (count > 1) return "more than one icon selected: " + selected;
  return std::nullopt;
}

std::optional<std::string> order(const MyVar& my) {
  std::bitset<kLastItem + 1> seen;
  for (const Value& v : my.array) {
    int id = v.isNumber() ? int(v.number()) : 0;
    // Comparing the truncated id with the number rejects fractions: 5.5 becomes 5 and differs. A
    // value that is not a number is refused whatever its id.
    if (!v.isNumber() || id != v.number() || id < kFirstItem || id > kLastItem)
      return "MyVar.array holds " + v.toString() + ", not an item id: " + Value(my.array).toString();
    if (seen.test(size_t(id)))
      return "item " + std::to_string(id) + " twice in MyVar.array: " + Value(my.array).toString();
    seen.set(size_t(id));
  }
  return std::nullopt;
}

constexpr int kMostViews = 64;
// memberships() indexes a bitset of this size by view number without a bounds check, so a board
// with more views must stop the build.
static_assert(std::all_of(std::begin(kBoards), std::end(kBoards),
                          [](const BoardRow& b) { return b.views <= kMostViews; }));

std::optional<std::string> memberships(const MyVar& my) {
  for (const BoardRow& b : kBoards) {
    const List& l = my.*b.list;
    auto bad = [&](const std::string& why) {
      return std::string("the list of ") + b.cls + " " + why + ": " + Value(l).toString();
    };
    if (l.empty() || !(l[0] == Value(""))) return bad("does not start with \"\"");
    std::bitset<kMostViews + 1> seen;
    // Views are numbered from 1 and entry 0 is the fixed head checked above, so the members start
    // at index 1.
    for (size_t i = 1; i < l.size(); ++i) {
      const Value& v = l[i];
      // The range test comes before the conversion to int, so the value is known to fit when it is
      // tested for a fraction.
      if (!v.isNumber() || v.number() < 1 || v.number() > b.views || int(v.number()) != v.number())
        return bad("holds " + v.toString() + ", not one of its " + std::to_string(b.views) + " views");
      if (seen[size_t(v.number())]) return bad("holds view " + v.toString() + " twice");
      seen[size_t(v.number())] = true;
    }
  }
  return std::nullopt;
}

std::optional<std::string> counts(const MyVar& my) {
  for (const CountedItem& c : kCounted) {
    const List& pieces = my.*c.pieces;
    int inHand = doneCount(pieces, c.taken) - doneCount(pieces, c.placed);
    int count = my.*c.count;
    if (count != inHand)
      return std::string(c.name) + " is " + std::to_string(count) + " but " + std::to_string(inHand) +
             " pieces are held";
    // The inventory shows one item however many pieces are in hand: it must be there at a count of
    // 1 or 3 and gone at 0.
    if (held(my, c.item) != (count > 0))
      return "item " + std::to_string(c.item) + (count > 0 ? " not held with " : " held with ") + c.name +
             " " + std::to_string(count);
  }
  return std::nullopt;
}

// Before is deduced because the kept copy's type is private to InvariantWatch and cannot be named
// here.
template <typename Before>
std::optional<std::string> oneWay(const Before& before, const MyVar& now) {
  for (size_t k = 0; k < 3; ++k) {
    const FlagListName<Before>& f = kOneWayFlags<Before>[k];
    const List &a = before.*f.list, &b = now.*kOneWayFlags<MyVarFields>[k].list;
    // Only entries that were done (0) are looked at, so pending ones may change freely. If entry 4
    // was 0 and no longer reads as done, it is reported with its new value.
    for (size_t i = 1; i < a.size(); ++i)
      if (a[i] == Value(0) && !isDone(b, long(i)))
        return std::string(f.name) + "[" + std::to_string(i) + "] went from done back to " +
               at(b, long(i)).toString();
  }
  for (size_t i = 1; i < before.PuzzleArr.size(); ++i)
    if (before.PuzzleArr[i] == Value("Done") && !(at(now.PuzzleArr, long(i)) == Value("Done")))
      return "PuzzleArr[" + std::to_string(i) + "] went from \"Done\" back to " +
             at(now.PuzzleArr, long(i)).toString();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> InvariantWatch::check(const MyVar& my, Clip& root) {
  std::optional<std::string> broken = selection(root);
  if (!broken) broken = order(my);
  if (!broken) broken = memberships(my);
  if (!broken) broken = counts(my);
  // The first call has nothing to compare with. This must run before the copies below are
  // refreshed, or the lists would be compared with themselves.
  if (!broken && last_) broken = oneWay(*last_, my);
  if (!last_) last_.emplace();
  // The copy is refreshed even when a rule was broken, so the next call compares with this step
  // and not an older one.
  for (size_t k = 0; k < 3; ++k) {
    List& kept = (*last_).*kOneWayFlags<OneWayLists>[k].list;
    const List& now = my.*kOneWayFlags<MyVarFields>[k].list;
    if (!sameList(kept, now)) kept = now;
  }
  if (!sameList(last_->PuzzleArr, my.PuzzleArr)) last_->PuzzleArr = my.PuzzleArr;
  return broken;
}

}  // namespace er::explore
