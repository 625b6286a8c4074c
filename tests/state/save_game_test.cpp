/*
 * Checks the full save and the continue against a store that records each write, read and flush.
 * The fixture fills a record and a set of root fields with distinct values that still form a
 * consistent game, since a load checks some fields against each other. saveFun() is compared write
 * by write with a table, and loadFun() by the order of its reads and by the fields it fills. Some
 * keys are written twice from different sources, so the order of writing decides what a later load
 * sees. The last tests load sparse or ill-typed stores without the fixture.
 */
#include "state/save_game.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/state/state_fakes.h"

namespace er {
namespace {

using testing::CountingProvider;
using testing::RecordingStore;

// Where the value of a write must come from. kNothing stands for keys that are written with an
// empty Value.
enum class From { kRoot, kRecord, kNothing };

// One write at its exact position. The field is named separately because the key "arr" is written
// twice, first from arr and then from dummyarry.
struct ExpectedWrite {
  const char* key;
  From from;
  const char* field;  // nullptr: the key's own name
};

// The writes of the full save as the game makes them, one row per write.
const ExpectedWrite kExpectedWrites[] = {
    {"clueArr", From::kRoot, nullptr},
    {"lastFrame", From::kRecord, nullptr},
    {"timeCnt", From::kRoot, nullptr},
    {"gameStatus", From::kRoot, nullptr},
    {"bgSndObj", From::kNothing, nullptr},
    {"gid", From::kNothing, nullptr},
    {"cleartimer", From::kNothing, nullptr},
    {"backArray", From::kRoot, nullptr},
    {"sizingMc", From::kNothing, nullptr},
    {"dummymovieclip", From::kNothing, nullptr},
    {"min", From::kRoot, nullptr},
    {"sec", From::kRoot, nullptr},
    {"ksk", From::kRoot, nullptr},
    {"objectTaken", From::kRoot, nullptr},
    {"timerunss", From::kRoot, nullptr},
    {"subSoundObj", From::kNothing, nullptr},
    {"score", From::kRoot, nullptr},
    {"anothermov", From::kNothing, nullptr},
    {"ans", From::kRoot, nullptr},
    {"pFrame", From::kRoot, nullptr},
    {"gesec", From::kRoot, nullptr},
    {"puzzlearry", From::kRoot, nullptr},
    {"arr", From::kRoot, "arr"},
    {"arr", From::kRoot, "dummyarry"},
    {"sub", From::kRoot, nullptr},
    {"mm", From::kRoot, nullptr},
    {"array", From::kRoot, nullptr},
    {"lastFrame", From::kRecord, nullptr},
    {"TopCount", From::kRecord, nullptr},
    {"ZoomCount", From::kRecord, nullptr},
    {"NCount", From::kRecord, nullptr},
    {"cnt", From::kRecord, nullptr},
    {"ClueCount", From::kRecord, nullptr},
    {"menu_clicked", From::kRecord, nullptr},
    {"gamedeactive", From::kRecord, nullptr},
    {"HitClip", From::kRecord, nullptr},
    {"EntClip", From::kRecord, nullptr},
    {"ShotClip", From::kRecord, nullptr},
    {"ShotCount", From::kRecord, nullptr},
    {"total", From::kRecord, nullptr},
    {"ZoomClip", From::kNothing, nullptr},
    {"ZoomClicked", From::kRecord, nullptr},
    {"MArr1", From::kRecord, nullptr},
    {"MArr2", From::kRecord, nullptr},
    {"MArr3", From::kRecord, nullptr},
    {"MArr4", From::kRecord, nullptr},
    {"MArr5", From::kRecord, nullptr},
    {"MArr6", From::kRecord, nullptr},
    {"MArr7", From::kRecord, nullptr},
    {"MArr8", From::kRecord, nullptr},
    {"MArr9", From::kRecord, nullptr},
    {"MArr10", From::kRecord, nullptr},
    {"hArr1", From::kRecord, nullptr},
    {"hArr2", From::kRecord, nullptr},
    {"CmCount", From::kRecord, nullptr},
    {"CmCount2", From::kRecord, nullptr},
    {"PuzCount", From::kRecord, nullptr},
    {"PuzzleArr", From::kRecord, nullptr},
    {"ObjArr", From::kRecord, nullptr},
    {"HitArr", From::kRecord, nullptr},
    {"BlackArr", From::kRecord, nullptr},
    {"WhiteArr", From::kRecord, nullptr},
    {"BlueArr", From::kRecord, nullptr},
    {"ScrewArr", From::kRecord, nullptr},
    {"CutArr", From::kRecord, nullptr},
    {"SilverArr", From::kRecord, nullptr},
    {"KNArr", From::kRecord, nullptr},
    {"InwArr", From::kRecord, nullptr},
    {"openArr", From::kRecord, nullptr},
    {"closeArr", From::kRecord, nullptr},
    {"clueArr", From::kRecord, nullptr},
    {"JoinArr", From::kRecord, nullptr},
    {"array", From::kRecord, nullptr},
    {"Ntotal", From::kRecord, nullptr},
    {"down_num", From::kRecord, nullptr},
    {"INVCount", From::kRecord, nullptr},
    {"BlackCount", From::kRecord, nullptr},
    {"WhiteCount", From::kRecord, nullptr},
    {"SilverCount", From::kRecord, nullptr},
    {"ScrewCount", From::kRecord, nullptr},
    {"CutCount", From::kRecord, nullptr},
};

// A game in progress: every field away from its default and from every other field, so a value read
// from the wrong field shows.
class SaveGameTest : public ::testing::Test {
 protected:
  // The two seeds lie far apart so that record and root fields of the same name get different
  // values. The hand-set values come after the generated ones because they replace them.
  void SetUp() override {
    ASSERT_TRUE(testing::changeEveryField(record, 0).empty());
    ASSERT_TRUE(testing::changeEveryField(root, 1000).empty());
    record.array = List{22, 12, 5, 40, 29};
    // Unlike the record's order on purpose: both are written under "array", and the test can then
    // tell which one is left in the store.
    root.array = List{12};
    // These two lists share the key "arr", so different contents show which write came last.
    root.arr = List{"first"};
    root.dummyarry = List{"second"};
    record.gamedeactive = true;
    // The fields a load checks (save_check.h) hold what the game can reach, still away from the
    // defaults where the game lets them move; the constants keep the game's own values.
    record.lastFrame = 9;
    // TopCount names the open view and has to be a member of a board's list; 3 appears in MArr6
    // below.
    record.TopCount = 3;
    record.MArr1 = List{"", 4, 6, 13, 14, 15, 16, 17, 20};
    record.MArr2 = List{"", 2};
    record.MArr3 = List{"", 1};
    record.MArr4 = List{"", 1};
    record.MArr5 = List{"", 1};
    record.MArr6 = List{"", 3, 2, 1};
    record.MArr7 = List{""};
    record.MArr8 = List{"", 1, 2, 3};
    record.MArr9 = List{"", 3, 1, 2, 4};
    record.MArr10 = List{"", 2, 4, 1, 3};
    record.total = 63;
    record.INVCount = 100;
    // The strip also holds 22 and 29, which stand for the black and white pieces. Those are
    // tracked by BlackArr, WhiteArr and the counts, so the loop below marks only 12, 5 and 40 as
    // taken.
    record.Ntotal = 20;
    // The fields agree as in a played game: the items held are taken, the counts are the pieces in hand.
    for (int id : {12, 5, 40}) put(record.ObjArr, id, 0);
    put(record.openArr, 1, 0);  // the horse that gives item 12
    // A clean list replaces the generated one, so the two pieces marked next are the only ones
    // taken and agree with a count of 2.
    record.BlackArr = flagList(32);
    for (int piece : {1, 2}) put(record.BlackArr, piece, 0);
    record.BlackCount = 2;
    record.WhiteArr = flagList(16);
    // Entries 1, 2 and 3 are pieces taken and entry 8 is a piece placed, which leaves 3 - 1 = 2 in
    // hand, the WhiteCount below.
    for (int piece : {1, 2, 3, 8}) put(record.WhiteArr, piece, 0);
    record.WhiteCount = 2;
    record.InwArr = MyVarFields{}.InwArr;
    root.timeCnt = 120.5;
    root.ans = 12;
    root.min = "03";
    root.sec = "41";
  }

  // Must be declared before record: members are built in order of declaration, and record is
  // constructed on this provider.
  CountingProvider stores;
  MyVar record{stores};
  RunFields root;
  RecordingStore store;
};

// The table is followed position by position, so a write that is missing, added or moved fails
// even when the final content of the store would be the same.
TEST_F(SaveGameTest, WritesEveryKeyInTheGamesOrderAndFlushesLast) {
  EXPECT_TRUE(saveFun(record, root, store));

  // An ASSERT, because the loop indexes the table with the store's positions and must not run past
  // its end.
  ASSERT_EQ(store.writes.size(), std::size(kExpectedWrites));
  for (size_t i = 0; i < store.writes.size(); ++i) {
    const ExpectedWrite& want = kExpectedWrites[i];
    const auto& [key, value] = store.writes[i];
    EXPECT_EQ(key, want.key) << "write " << i + 1;
    const char* field = want.field ? want.field : want.key;
    // The expected value is taken from the live fields, not spelled out in the table, so the
    // fixture's values can change without touching the rows.
    const Value expected = want.from == From::kRoot     ? *root.get(field)
                           : want.from == From::kRecord ? *record.get(field)
                                                        : Value();
    EXPECT_EQ(value, expected) << "write " << i + 1 << " of " << key;
  }
  EXPECT_EQ(store.flushes, 1);
  // Equal numbers mean that no write followed the flush; a later one would not have been covered
  // by it.
  EXPECT_EQ(store.writesAtLastFlush, store.writes.size());

  // A key written again keeps the place of its first write. So clueArr, lastFrame, arr and array
  // each appear once, at their earlier position.
  std::vector<std::string> distinct;
  std::set<std::string> seen;
  for (const ExpectedWrite& w : kExpectedWrites)
    if (seen.insert(w.key).second) distinct.push_back(w.key);
  EXPECT_EQ(store.keys(), distinct);
}

// The continue reads the scene and the countdown first, then the root's order and clue list, then every
// other saved key in the order of writing; the keys of live objects are never read back.
TEST_F(SaveGameTest, LoadReadsTheSavedKeysInTheGamesOrder) {
  saveFun(record, root, store);
  // Drops any reads noted so far, leaving only those that loadFun() makes.
  store.reads.clear();
  MyVar loaded{stores};
  RunFields loadedRoot;
  loadFun(loaded, loadedRoot, store);

  // lastFrame, array, clueArr and arr are each read twice, as each fills two places or is needed
  // early. The keys saved with an empty value, such as gid and ZoomClip, do not appear.
  const std::vector<std::string> expected = {
      "lastFrame",   "timeCnt",    "gameStatus",  "array",     "clueArr",   "backArray",    "min",
      "sec",         "ksk",        "objectTaken", "timerunss", "score",     "ans",          "pFrame",
      "gesec",       "puzzlearry", "arr",         "arr",       "sub",       "mm",           "lastFrame",
      "TopCount",    "ZoomCount",  "NCount",      "cnt",       "ClueCount", "menu_clicked", "gamedeactive",
      "HitClip",     "EntClip",    "ShotClip",    "ShotCount", "total",     "ZoomClicked",  "MArr1",
      "MArr2",       "MArr3",      "MArr4",       "MArr5",     "MArr6",     "MArr7",        "MArr8",
      "MArr9",       "MArr10",     "hArr1",       "hArr2",     "CmCount",   "CmCount2",     "PuzCount",
      "PuzzleArr",   "ObjArr",     "HitArr",      "BlackArr",  "WhiteArr",  "BlueArr",      "ScrewArr",
      "CutArr",      "SilverArr",  "KNArr",       "InwArr",    "openArr",   "closeArr",     "clueArr",
      "JoinArr",     "array",      "Ntotal",      "down_num",  "INVCount",  "BlackCount",   "WhiteCount",
      "SilverCount", "ScrewCount", "CutCount",
  };
  EXPECT_EQ(store.reads, expected);
}

// For clueArr and array the record is written after the root, so its values win; the root's own
// {12} is gone. For arr the later dummyarry wins.
TEST_F(SaveGameTest, KeysHoldTheLastWrite) {
  saveFun(record, root, store);
  EXPECT_EQ(store.read("clueArr"), Value(record.clueArr));
  EXPECT_EQ(store.read("array"), Value(List{22, 12, 5, 40, 29}));
  EXPECT_EQ(store.read("arr"), Value(List{"second"}));
  EXPECT_EQ(store.read("gamedeactive"), Value(true));
}

// A refused flush is reported through the return value only. The complete sequence of writes is
// still made before it.
TEST_F(SaveGameTest, ReturnsARefusedFlush) {
  store.flushAnswer = false;
  EXPECT_FALSE(saveFun(record, root, store));
  EXPECT_EQ(store.writes.size(), std::size(kExpectedWrites));
}

TEST_F(SaveGameTest, ContinueRestoresTheSavedGame) {
  saveFun(record, root, store);
  // The loaded record gets a provider of its own, so the saved values can reach it only through
  // the store passed to loadFun().
  CountingProvider otherStores;
  MyVar loaded(otherStores);
  RunFields loadedRoot;

  loadFun(loaded, loadedRoot, store);

  // These fields must come back at their defaults although the saved record had them changed.
  // ZoomClip is among them because its key is written empty and not read back.
  const std::set<std::string_view> runOnly = {"monopen",     "monVal",     "Hint_clicked", "screenDismiss",
                                              "yes_Clicked", "no_Clicked", "ZoomClip"};
  MyVar fresh(otherStores);
  for (std::string_view name : MyVar::names()) {
    const MyVar& want = runOnly.count(name) ? fresh : record;
    EXPECT_EQ(loaded.get(name), want.get(name)) << name;
  }

  // The inventory order reaches both the record and the root, and "arr" fills both root lists.
  EXPECT_EQ(loaded.array, (List{22, 12, 5, 40, 29}));
  EXPECT_EQ(loadedRoot.array, (List{22, 12, 5, 40, 29}));
  // Compared with the record's list, not the root's, because the record made the last write to
  // clueArr.
  EXPECT_EQ(loadedRoot.clueArr, record.clueArr);
  EXPECT_EQ(loadedRoot.arr, (List{"second"}));
  EXPECT_EQ(loadedRoot.dummyarry, (List{"second"}));

  const char* const restored[] = {"timeCnt", "gameStatus",  "backArray",  "min",   "sec",
                                  "ksk",     "objectTaken", "timerunss",  "score", "ans",
                                  "pFrame",  "gesec",       "puzzlearry", "sub",   "mm"};
  for (const char* name : restored) EXPECT_EQ(loadedRoot.get(name), root.get(name)) << name;
  // The first ten names are not saved at all, and the last four are saved with an empty value.
  // Either way the loaded root must keep its starting values, not those of the saved game.
  const char* const notRestored[] = {"once", "gametimeStart", "gametimePause", "timedeactive",  "menustart",
                                     "Rstr", "Tstr",          "bg_mut",        "ef_mut",        "tInt",
                                     "gid",  "cleartimer",    "sizingMc",      "dummymovieclip"};
  const RunFields start;
  for (const char* name : notRestored) EXPECT_EQ(loadedRoot.get(name), start.get(name)) << name;
}

// A missing key must not clear or alter its field. Comparing the whole record and the whole root
// catches a field that a load would overwrite with an empty value.
TEST(LoadGame, AStoreWithOnlyTheSceneLeavesEverythingElseAtItsDefault) {
  RecordingStore store;
  store.write("lastFrame", 9);
  CountingProvider stores;
  MyVar record(stores);
  RunFields root;

  loadFun(record, root, store);

  EXPECT_EQ(record.lastFrame, 9);
  MyVarFields expected;
  expected.lastFrame = 9;
  EXPECT_TRUE(static_cast<const MyVarFields&>(record) == expected);
  EXPECT_TRUE(root == RunFields{});
}

// A text for a number or a number for a list is skipped, while a fraction is still a number and is
// cut, so 2.7 gives 2.
TEST(LoadGame, AStoredValueOfTheWrongKindLeavesTheFieldAlone) {
  RecordingStore store;
  store.write("score", "lots");
  store.write("ObjArr", 0);
  store.write("TopCount", 2.7);
  CountingProvider stores;
  MyVar record(stores);
  RunFields root;
  // Moved off its default first, so the check tells a field left alone from one that was reset.
  root.score = 40;

  loadFun(record, root, store);

  EXPECT_EQ(root.score, 40);
  EXPECT_EQ(record.ObjArr.size(), 121u);
  EXPECT_EQ(record.TopCount, 2);
}

}  // namespace
}  // namespace er
