/*
 * Pins how the game's state record behaves: its starting values, access by field name, the flag
 * list helpers, the reset, the first opening of its store and the comparison that detects
 * progress. One table of expected defaults serves both a new record and a reset one, so the two
 * cannot drift apart. The tests that need every field moved walk the record's own name list with a
 * running seed. Each record is built on a counting provider, which notes the stores it was asked
 * to open.
 */
#include "state/my_var.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/state/state_fakes.h"

namespace er {
namespace {

using testing::CountingProvider;

// The result has count + 1 entries, because the empty text takes index 0 and flag n then sits at
// index n. With 120 the list has 121 entries and its last flag is at index 120.
List placeholderAndOnes(int count) {
  List l{""};
  for (int i = 0; i < count; ++i) l.push_back(1);
  return l;
}

// One expected default, looked up by name through get() and compared as a Value, so the kind
// counts as well as the content.
struct DefaultCase {
  const char* name;
  Value expected;
};

// The kinds matter here: PuzzleArr holds texts while openArr holds numbers, and ZoomCount starts
// as an empty text, not as 0.
const DefaultCase kDefaults[] = {
    {"ObjArr", placeholderAndOnes(120)},
    {"HitArr", placeholderAndOnes(120)},
    {"openArr",
     List{"", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
    {"PuzzleArr", List{"", "1", "2", "3", "4", "5", "6", "7", "8"}},
    {"BlackArr", placeholderAndOnes(32)},
    {"WhiteArr", placeholderAndOnes(16)},
    {"BlueArr", placeholderAndOnes(12)},
    {"ScrewArr", placeholderAndOnes(12)},
    {"CutArr", placeholderAndOnes(12)},
    {"SilverArr", placeholderAndOnes(12)},
    {"KNArr", placeholderAndOnes(12)},
    {"MArr1", List{"", 4, 6, 13, 14, 15, 16, 17, 20}},
    {"MArr2", List{""}},
    {"MArr3", List{"", 1}},
    {"MArr4", List{"", 1}},
    {"MArr5", List{""}},
    {"MArr6", List{"", 1, 2, 3}},
    {"MArr7", List{"", 1}},
    {"MArr8", List{"", 1, 2, 3}},
    {"MArr9", List{"", 1, 2, 3, 4}},
    {"MArr10", List{"", 1, 2, 3, 4}},
    {"array", List{}},
    {"InwArr", List{"", 40, 57, 25, 32, 59}},
    {"hArr1", List{""}},
    {"hArr2", List{""}},
    {"closeArr", List{""}},
    {"clueArr", List{"", 1}},
    {"JoinArr", List{"", 1}},
    {"total", 63},
    {"INVCount", 100},
    {"Ntotal", 20},
    {"TopCount", 0},
    {"down_num", 0},
    {"lastFrame", 0},
    {"BlackCount", 0},
    {"WhiteCount", 0},
    {"CutCount", 0},
    {"ZoomCount", ""},
    {"ZoomClip", Value()},
    {"HitClip", false},
    {"gamedeactive", false},
    {"menu_clicked", false},
    {"monopen", false},
    {"monVal", false},
    {"Hint_clicked", false},
    {"yes_Clicked", false},
    {"no_Clicked", false},
};

// The ASSERT stops an unknown name from being dereferenced below. In a helper it only leaves the
// helper, so the calling test runs on after such a failure.
void expectDefaults(const MyVar& v) {
  for (const DefaultCase& c : kDefaults) {
    std::optional<Value> got = v.get(c.name);
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, c.expected) << c.name << " is " << got->toString();
  }
}

TEST(MyVarDefaults, EveryFieldStartsAtItsDefault) {
  CountingProvider stores;
  MyVar v(stores);
  expectDefaults(v);
}

// Loops that start at 0 by mistake must not find a finished item there, so the placeholder has to
// read as not done.
TEST(MyVarDefaults, IndexZeroOfAFlagListIsNeverAFlag) {
  CountingProvider stores;
  MyVar v(stores);
  for (const List* l : {&v.ObjArr, &v.HitArr, &v.openArr, &v.BlackArr, &v.WhiteArr, &v.KNArr}) {
    EXPECT_EQ(at(*l, 0), Value(""));
    EXPECT_FALSE(isDone(*l, 0));
  }
}

// A flag is done when its entry is 0 and pending when it is 1. ObjArr has 121 entries, so past is
// 124, and PuzzleArr ends at index 8, so 9 is just outside it.
TEST(MyVarFlags, AnIndexPastTheEndReadsAsPendingAndAWriteThereGrowsTheList) {
  CountingProvider stores;
  MyVar v(stores);
  const long past = static_cast<long>(v.ObjArr.size()) + 3;
  EXPECT_FALSE(isDone(v.ObjArr, past));
  EXPECT_NE(at(v.ObjArr, past), Value(1));
  EXPECT_NE(at(v.PuzzleArr, 9), Value("Done"));

  // Writing at 124 must give 125 entries. Index 123 lies in the filled gap and index 120 was there
  // before, so both have to stay pending.
  put(v.ObjArr, past, 0);
  EXPECT_EQ(v.ObjArr.size(), static_cast<size_t>(past) + 1);
  EXPECT_TRUE(isDone(v.ObjArr, past));
  EXPECT_FALSE(isDone(v.ObjArr, past - 1));  // the gap is filled with entries that are not done
  EXPECT_EQ(at(v.ObjArr, 120), Value(1));
}

// Every field is moved first, so one that reset_fun() forgets still holds its changed value and
// shows up.
TEST(MyVarReset, PlayAgainRestoresEveryDefault) {
  CountingProvider stores;
  MyVar v(stores);
  ASSERT_TRUE(testing::changeEveryField(v, 0).empty());
  put(v.ObjArr, 5, 0);
  put(v.openArr, 26, 0);
  v.MArr1 = List{"", 17};
  v.array = List{4, 9, 22};

  v.reset_fun();

  expectDefaults(v);
  // The cast leaves only the fields to compare, without the provider the record was built on. It
  // checks the reset against a newly built set of fields as well as against the table.
  EXPECT_TRUE(static_cast<const MyVarFields&>(v) == MyVarFields{});
}

// A list copied out before the reset is a snapshot. A reset that emptied shared storage in place
// would also wipe the copies and fail here.
TEST(MyVarReset, AListTakenBeforeTheResetKeepsItsContent) {
  CountingProvider stores;
  MyVar v(stores);
  put(v.HitArr, 7, 0);
  v.array = List{3, 1};
  const List heldHits = v.HitArr;
  const List heldOrder = v.array;

  v.reset_fun();

  EXPECT_TRUE(isDone(heldHits, 7));
  EXPECT_EQ(heldOrder, (List{3, 1}));
  EXPECT_FALSE(isDone(v.HitArr, 7));
  EXPECT_TRUE(v.array.empty());
}

// Construction alone opens nothing; the first so() does. The reset must keep that store, so the
// second call returns the same object and the provider has noted a single opening.
TEST(MyVarStore, OpensTheGameStoreOnceOnFirstUseAndKeepsItAcrossReset) {
  CountingProvider stores;
  MyVar v(stores);
  EXPECT_TRUE(stores.opened.empty());

  Store& first = v.so();
  v.reset_fun();
  Store& again = v.so();

  EXPECT_EQ(&first, &again);
  EXPECT_EQ(stores.opened, std::vector<std::string>{"morvath31kel"});
}

TEST(MyVarByName, SetConvertsToTheFieldsKind) {
  struct Case {
    const char* name;
    Value input;
    Value stored;
  };
  // Fractions are cut toward zero, so 3.9 gives 3 and -3.9 gives -3. A number too large for 32
  // bits wraps: 2147483648 less 4294967296 is -2147483648.
  const Case cases[] = {
      {"TopCount", 3.9, 3},
      {"TopCount", -3.9, -3},
      {"lastFrame", 7, 7},
      {"BlackCount", 2147483648.0, -2147483648.0},
      {"HitClip", true, true},
      {"ZoomCount", "z", "z"},
      {"MArr2", List{"", 5}, List{"", 5}},
  };
  for (const Case& c : cases) {
    CountingProvider stores;
    MyVar v(stores);
    EXPECT_TRUE(v.set(c.name, c.input)) << c.name;
    EXPECT_EQ(v.get(c.name), c.stored) << c.name << " <- " << c.input.toString();
  }
}

// A refused set() must return false and leave the field as it was. Texts are not parsed and
// numbers do not stand for booleans, so "3" and 1 are turned down.
TEST(MyVarByName, RefusesUnknownNamesAndValuesOfAnotherKind) {
  struct Case {
    const char* name;
    Value input;
  };
  const Case cases[] = {
      {"NoSuchField", 1}, {"TopCount", "3"}, {"HitClip", 1}, {"ObjArr", 0}, {"ZoomCount", 4}, {"so", Value()},
  };
  for (const Case& c : cases) {
    CountingProvider stores;
    MyVar v(stores);
    // For a name that is no field this is an empty optional, and the later comparison then checks
    // that set() did not create one.
    const std::optional<Value> before = v.get(c.name);
    EXPECT_FALSE(v.set(c.name, c.input)) << c.name;
    EXPECT_EQ(v.get(c.name), before) << c.name;
  }
  CountingProvider stores;
  MyVar v(stores);
  EXPECT_FALSE(v.get("NoSuchField").has_value());
}

// If two names led to one field, the later write would replace the earlier and the first name
// would read back the wrong value. The seeds must run in the order changeEveryField used, starting
// at 0.
TEST(MyVarByName, EveryNameReachesAFieldOfItsOwn) {
  CountingProvider stores;
  MyVar v(stores);
  ASSERT_TRUE(testing::changeEveryField(v, 0).empty());
  MyVar fresh(stores);
  int seed = 0;
  for (std::string_view name : MyVar::names()) {
    EXPECT_EQ(v.get(name), testing::changed(*fresh.get(name), seed++)) << name;
  }
  const std::vector<std::string_view> names = MyVar::names();
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
}

// The per-frame checkpoint test: any saved field changed, alone, is progress; the run-only flags and
// `gamedeactive` are not. A change at a list's last entry, or of an entry's kind, counts too.
TEST(MyVarProgress, EverySavedFieldChangedAloneIsProgressAndNoRunOnlyFlagIs) {
  // These fields may change without a checkpoint being due; every other name in the record must
  // count as progress.
  const std::set<std::string_view> notProgress{"gamedeactive",  "monopen",     "monVal",    "Hint_clicked",
                                               "screenDismiss", "yes_Clicked", "no_Clicked"};
  CountingProvider stores;
  int seed = 0;
  for (std::string_view name : MyVar::names()) {
    // A new record for each name keeps the difference to that single field. The copy in seen takes
    // the fields alone.
    MyVar now(stores);
    MyVarFields seen = now;
    ASSERT_TRUE(sameProgress(now, seen)) << name;
    ASSERT_TRUE(now.set(name, testing::changed(*now.get(name), seed++))) << name;
    EXPECT_EQ(sameProgress(now, seen), notProgress.count(name) > 0) << name;
  }
  MyVar now(stores);
  MyVarFields seen = now;
  put(now.ObjArr, 120, 0);
  EXPECT_FALSE(sameProgress(now, seen));
  // Taking the copy again makes the next change the only difference. Here the entry goes from the
  // number 0 to the text "0", which must not compare as equal.
  seen = now;
  put(now.ObjArr, 120, "0");
  EXPECT_FALSE(sameProgress(now, seen));
  seen = now;
  now.array.push_back(4);
  EXPECT_FALSE(sameProgress(now, seen));
}

// The pairs checked have names that are easily crossed, such as CmCount and CmCount2 or MArr1 and
// MArr10. The neighbour must keep its default, which for MArr1 is the placeholder and eight views.
TEST(MyVarByName, NamesReachTheMembersTheGameUses) {
  CountingProvider stores;
  MyVar v(stores);
  v.set("CmCount2", 4);
  v.set("MArr10", List{"", 2});
  v.set("no_Clicked", true);
  EXPECT_EQ(v.CmCount2, 4);
  EXPECT_EQ(v.CmCount, 0);
  EXPECT_EQ(v.MArr10, (List{"", 2}));
  EXPECT_EQ(v.MArr1.size(), 9u);
  EXPECT_TRUE(v.no_Clicked);
  EXPECT_FALSE(v.yes_Clicked);
}

}  // namespace
}  // namespace er
