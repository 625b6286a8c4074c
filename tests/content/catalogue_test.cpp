// The content tables against the item catalogue and the world map: each item comes from the clip the
// catalogue names, and each call that retires a view names the view its clip really lies in, at the
// depth the call assumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/session.h"
#include "content/pickup_table.h"
#include "content/use_spot_table.h"
#include "puzzles/collection_table.h"
#include "puzzles/six_stage_table.h"

namespace er {
namespace {

// Item -> the clips whose take sets its flag.
const std::map<int, std::vector<std::string>> kGivers = {
    {1, {"Symbol69_83"}},
    {2, {"Symbol59_100"}},
    {4, {"Symbol58_277"}},
    {5, {"Symbol369_925"}},
    {6, {"Symbol60_201"}},
    {7, {"Symbol61_247"}},
    {8, {"Symbol61_247"}},
    {9, {"Symbol262_241"}},
    {10, {"Symbol54_237"}},
    {11, {"Symbol81_862"}},
    {12, {"Symbol6copy_827"}},
    {13, {"Symbol86_780"}},
    {15, {"Symbol80_732"}},
    {16, {"Symbol80_732"}},
    {17, {"Symbol87_698"}},
    {18, {"Symbol87_698"}},
    {19, {"Symbol87_698"}},
    {20, {"Symbol82_850"}},
    {22, {"Symbol78copy_812"}},
    {23, {"Symbol326_768"}},
    {24, {"Symbol79_803"}},
    {25, {"Symbol85copy2_765"}},
    {26, {"Symbol568_733"}},
    {27, {"Symbol85copy_770"}},
    {28, {"Symbol84_757"}},
    {29, {"Symbol84_757", "Symbol66_257"}},
    {30, {"Symbol563copy_1067"}},
    {31, {"Symbol75_127"}},
    {32, {"Symbol89_920"}},
    {33, {"Symbol187_405"}},
    {34, {"Symbol91_935"}},
    {35, {"Symbol94_987"}},
    {36, {"Symbol92_981"}},
    {37, {"Symbol87_698"}},
    {38, {"Symbol42_1034"}},
    {39, {"Symbol477_1021"}},
    {40, {"Symbol478_1019"}},
    {41, {"Symbol127_1049"}},
    {42, {"Symbol215_305"}},
    {43, {"Symbol98_1029"}},
    {45, {"Symbol111copy_1073", "Symbol73_318"}},
    {46, {"Symbol55_109"}},
    {47, {"s_338"}},
    {48, {"Symbol185_399"}},
    {49, {"Symbol170_130"}},
    {51, {"Symbol235_308"}},
    {52, {"Symbol71_285"}},
    {53, {"Symbol64_329"}},
    {54, {"Symbol57_262"}},
    {55, {"Symbol189_411"}},
    {56, {"Symbol67copy2_212"}},
    {57, {"Symbol385_1069", "Symbol76_231"}},
    {59, {"Symbol530_341"}},
    {60, {"Symbol531_864"}},
    {61, {"Symbol184_390"}},
    {62, {"Symbol404_345"}},
    {63, {"Symbol401_343"}},
};

// Where the world map puts each pickup: its board and view.
struct Place {
  const char* board;
  // The number in the name the view is placed under on its board: the clip placed as m14 is view
  // 14.
  int view;
};
// Keyed by the pickup's class, and holding the mirrors as well as the givers, because the tests
// look up both here. Symbol383_1062 and Symbol384_1064 appear nowhere in kGivers, so a row for
// either passes the first test only as a Passive one. A new pickup row needs an entry here: a
// lookup through at() throws when the class is missing.
const std::map<std::string, Place> kPlaces = {
    {"Symbol170_130", {"Symbol234_1100", 4}},  {"Symbol369_925", {"Symbol2_79", 12}},
    {"Symbol401_343", {"Symbol110_1055", 2}},  {"Symbol404_345", {"Symbol2_79", 15}},
    {"Symbol477_1021", {"Symbol26_977", 3}},   {"Symbol478_1019", {"Symbol26_977", 3}},
    {"Symbol530_341", {"Symbol2_79", 4}},      {"Symbol563copy_1067", {"Symbol110_1055", 1}},
    {"Symbol59_100", {"Symbol2_79", 2}},       {"Symbol92_981", {"Symbol48_911", 1}},
    {"Symbol262_241", {"Symbol2_79", 14}},     {"Symbol326_768", {"Symbol18_693", 10}},
    {"Symbol531_864", {"Symbol234_1100", 3}},  {"Symbol568_733", {"Symbol18_693", 6}},
    {"Symbol215_305", {"Symbol110_1055", 2}},  {"Symbol235_308", {"Symbol110_1055", 2}},
    {"Symbol66_257", {"Symbol2_79", 16}},      {"Symbol383_1062", {"Symbol110_1055", 2}},
    {"Symbol384_1064", {"Symbol110_1055", 2}},
};

// Depth of `cls` below the symbol `holder` (1 = a child of it), following the authoring placements.
std::optional<int> depthBelow(const SymbolLibrary& lib, const std::string& holder, const std::string& cls) {
  // A class the library doesn't know counts as holding nothing, which also ends the recursion at
  // such a placement.
  const Symbol* s = lib.find(holder);
  if (!s) return std::nullopt;
  // The search goes depth first in placement order, so the answer is the depth of the first path
  // met, which need not be the shortest. It ends only because no symbol contains itself, directly
  // or through its children.
  for (const Placement& p : s->placements) {
    if (p.cls == cls) return 1;
    // The inner result is counted from p.cls, so one more step reaches the holder: a clip that is
    // a child of p.cls comes back as 1 and leaves here as 2.
    if (auto d = depthBelow(lib, p.cls, cls)) return *d + 1;
  }
  return std::nullopt;
}

// The view number of the board under which `cls` lies, with its depth below the view.
std::optional<std::pair<int, int>> placedIn(const SymbolLibrary& lib, const std::string& board,
                                            const std::string& cls) {
  // An unknown board gives the same empty result as a clip that lies in none of its views, so a
  // caller can't tell the two apart.
  const Symbol* b = lib.find(board);
  if (!b) return std::nullopt;
  // Only names made of m and a digit are views: m14 gives 14, while mc1 is passed over. The length
  // test comes first because it guards the read of the second character. The search starts below
  // the view's own class, so a class that is itself the view is not found by this function.
  for (const Placement& p : b->placements)
    if (p.name.size() > 1 && p.name[0] == 'm' && std::isdigit(static_cast<unsigned char>(p.name[1])))
      if (auto d = depthBelow(lib, p.cls, cls)) return std::pair{std::stoi(p.name.substr(1)), *d};
  return std::nullopt;
}

// Checks each pickup row against kGivers in both directions: a row that gives its item must be
// listed there, and a Passive row must not be. For item 29, a row for Symbol66_257 is found in the
// list and therefore may not be Passive.
TEST(Catalogue, EveryPickupGivesTheItemTheCatalogueNamesItFor) {
  for (const PickupRow& row : kPickups) {
    auto givers = kGivers.find(row.item);
    // Must stop the test here, since the next statement reads through the iterator.
    ASSERT_NE(givers, kGivers.end()) << row.cls << " offers item " << row.item << ", which nothing gives";
    const auto& names = givers->second;
    bool gives = std::find(names.begin(), names.end(), row.cls) != names.end();
    // A mirror only shows an item that a pickup beside it gives.
    EXPECT_EQ(gives, row.after != AfterTake::Passive) << row.cls << " item " << row.item;
    if (row.after == AfterTake::Passive) {
      // Beside means the same board and the same view, on a row for the same item that isn't
      // Passive itself; two mirrors can't vouch for each other. One side of the board comparison
      // is made a std::string so that the text is compared and not the two pointers.
      bool besideItsGiver = std::any_of(kPickups.begin(), kPickups.end(), [&](const PickupRow& other) {
        return other.item == row.item && other.after != AfterTake::Passive &&
               kPlaces.at(other.cls).board == std::string(kPlaces.at(row.cls).board) &&
               kPlaces.at(other.cls).view == kPlaces.at(row.cls).view;
      });
      EXPECT_TRUE(besideItsGiver) << row.cls;
    }
  }
}

// Counts the rows per item, leaving mirrors out. An item may still have two clips in kGivers, as
// 29 has Symbol84_757 and Symbol66_257, because collections and use spots give items too and are
// not counted here.
TEST(Catalogue, NoItemHasTwoPickups) {
  // A first ++ starts from zero, and an item with nothing but Passive rows never enters the map,
  // so the expected count is exactly 1.
  std::map<int, int> active;
  for (const PickupRow& row : kPickups)
    if (row.after != AfterTake::Passive) ++active[row.item];
  for (auto [item, n] : active) EXPECT_EQ(n, 1) << "item " << item;
}

TEST(Catalogue, EveryPickupLiesWhereTheWorldPutsItAndRetiresThatView) {
  const SymbolLibrary& lib = gameLibrary();
  for (const PickupRow& row : kPickups) {
    // Comes before at(), so that a missing place is reported with the class name instead of as an
    // exception.
    ASSERT_TRUE(kPlaces.count(row.cls)) << row.cls;
    const Place& place = kPlaces.at(row.cls);
    auto placed = placedIn(lib, place.board, row.cls);
    ASSERT_TRUE(placed) << row.cls << " is not placed on " << place.board;
    EXPECT_EQ(placed->first, place.view) << row.cls;
    // These two kinds are the ones whose view and levels are held against the library; for other
    // kinds the two fields go unchecked here.
    if (row.after == AfterTake::Splice || row.after == AfterTake::WhitePiece) {
      EXPECT_EQ(row.view, place.view) << row.cls << " retires another view than the one it lies in";
      // levels up = depth below the view + 1: the board is the view's holder
      EXPECT_EQ(row.levels, placed->second + 1) << row.cls;
    }
    // Depth 2 means exactly one clip, the holder, stands between the view and the pickup.
    if (row.after == AfterTake::HolderSpl) {
      EXPECT_EQ(placed->second, 2) << row.cls << " lies in its holder";
    }
  }
}

// Item -> the clips whose use sets its HitArr entry.
const std::map<int, std::vector<std::string>> kUsedAt = {
    {1, {"Symbol61_247"}},
    {2, {"Symbol54_237"}},
    {5, {"Symbol60_201"}},
    {6, {"Symbol57_262"}},
    {7, {"Symbol88_889"}},
    {8, {"Symbol88_889"}},
    {9, {"s_338"}},
    {10, {"Symbol82_850"}},
    {11, {"Symbol385_1069", "Symbol76_231"}},
    {12, {"Symbol86_780"}},
    {13, {"Symbol85copy2_765"}},
    {15, {"Symbol97_1037"}},
    {16, {"Symbol96_1013"}},
    {17, {"Symbol82_850"}},
    {18, {"Symbol82_850"}},
    {19, {"Symbol82_850"}},
    {20, {"Symbol89_920"}},
    {23, {"Symbol79_803"}},
    {24, {"Symbol63_358"}},
    {26, {"Symbol85copy_770"}},
    {27, {"Symbol94_987"}},
    {28, {"Symbol127_1049"}},
    {30, {"Symbol88_889"}},
    {31, {"Symbol88_889"}},
    {33, {"Symbol91_935"}},
    {34, {"Symbol96_1013"}},
    {35, {"Symbol96_1013"}},
    {36, {"Symbol64_329"}},
    {37, {"Symbol96_1013"}},
    {38, {"Symbol96_1013"}},
    {39, {"Symbol74_187"}},
    {41, {"Symbol58_277"}},
    {42, {"Symbol98_1029"}},
    {43, {"Symbol80_732"}},
    {46, {"Symbol65_161"}},
    {47, {"Symbol236_1002"}},
    {48, {"Symbol62_122"}},
    {49, {"Symbol75_127"}},
    {51, {"Symbol111copy_1073", "Symbol73_318"}},
    {52, {"Symbol221_348"}},
    {53, {"Symbol57_262"}},
    {55, {"Symbol3_95"}},
    {56, {"Symbol5copy16_879"}},
    {61, {"Symbol74_187"}},
};

// Where the world map puts each of them: the board and view, or (view 0) the clip that holds it.
struct UsePlace {
  const char* holder;
  int view;
};
// One place serves every item used at a clip: Symbol96_1013 takes 16, 34, 35, 37 and 38 but has a
// single entry. Each class named in kUsedAt needs one.
const std::map<std::string, UsePlace> kUsePlaces = {
    {"Symbol61_247", {"Symbol110_1055", 1}},
    {"Symbol54_237", {"Symbol2_79", 14}},
    {"Symbol60_201", {"Symbol2_79", 3}},
    {"Symbol57_262", {"Symbol2_79", 12}},
    {"Symbol88_889", {"Symbol38_885", 1}},
    {"s_338", {"Symbol2_79", 17}},
    {"Symbol82_850", {"Symbol2_79", 4}},
    {"Symbol385_1069", {"Symbol48_911", 1}},
    {"Symbol76_231", {"Symbol2_79", 19}},
    {"Symbol86_780", {"Symbol18_693", 11}},
    {"Symbol85copy2_765", {"Symbol18_693", 10}},
    {"Symbol97_1037", {"Symbol121_1024", 3}},
    {"Symbol96_1013", {"Symbol95_1010", 0}},
    {"Symbol89_920", {"Symbol26_977", 1}},
    {"Symbol79_803", {"Symbol18_693", 5}},
    {"Symbol63_358", {"Symbol2_79", 9}},
    {"Symbol85copy_770", {"Symbol18_693", 10}},
    {"Symbol94_987", {"Symbol26_977", 2}},
    {"Symbol127_1049", {"Symbol121_1024", 1}},
    {"Symbol91_935", {"Symbol53_931", 1}},
    {"Symbol64_329", {"Symbol2_79", 21}},
    {"Symbol74_187", {"Symbol2_79", 20}},
    {"Symbol58_277", {"Symbol2_79", 11}},
    {"Symbol98_1029", {"Symbol121_1024", 2}},
    {"Symbol80_732", {"Symbol18_693", 6}},
    {"Symbol65_161", {"Symbol2_79", 10}},
    {"Symbol236_1002", {"Symbol26_977", 3}},
    {"Symbol62_122", {"Symbol2_79", 4}},
    {"Symbol75_127", {"Symbol234_1100", 4}},
    {"Symbol111copy_1073", {"Symbol48_911", 1}},
    {"Symbol73_318", {"Symbol2_79", 6}},
    {"Symbol221_348", {"Symbol2_79", 14}},
    // a view itself, and a clip on the board three levels below it
    {"Symbol3_95", {"Symbol2_79", 2}},
    {"Symbol5copy16_879", {"Symbol18_693", 0}},
};

TEST(Catalogue, EveryUserOfAnItemHasItsSpotInTheViewTheWorldGivesIt) {
  const SymbolLibrary& lib = gameLibrary();
  for (const auto& [item, users] : kUsedAt) {
    for (const std::string& cls : users) {
      // Names the clip and the item in any failure below, since the checks themselves print only
      // numbers.
      SCOPED_TRACE(cls + " item " + std::to_string(item));
      ASSERT_TRUE(kUsePlaces.count(cls));
      const UsePlace& place = kUsePlaces.at(cls);
      // This class is the view itself, which placedIn can't find because it searches below the
      // views, so the placement m2 is read directly.
      if (cls == "Symbol3_95") {
        EXPECT_EQ(lib.find(place.holder)->placement("m2")->cls, cls);
      } else if (place.view == 0) {
        // With view 0 the clip may lie at any depth below its holder.
        ASSERT_TRUE(depthBelow(lib, place.holder, cls)) << "not held by " << place.holder;
        if (cls == "Symbol5copy16_879") {
          // The depth is pinned because the call counts its levels up from the clip: three steps
          // from depth 3 arrive at the board.
          EXPECT_EQ(*depthBelow(lib, place.holder, cls), 3);
        }  // addObjFun 3 up
      } else {
        auto placed = placedIn(lib, place.holder, cls);
        ASSERT_TRUE(placed) << cls << " is not placed on " << place.holder;
        EXPECT_EQ(placed->first, place.view);
      }
    }
  }
}

// Ties each use spot to three tables: kUsedAt for the item it takes, kGivers for the item it
// releases, and the library for the view it retires.
TEST(Catalogue, EveryUseSpotTakesItsCatalogueItemAndItsReleasedTakeRetiresItsOwnView) {
  const SymbolLibrary& lib = gameLibrary();
  for (const UseSpotRow& row : kUseSpots) {
    SCOPED_TRACE(row.cls);
    auto users = kUsedAt.find(row.item);
    ASSERT_NE(users, kUsedAt.end());
    EXPECT_NE(std::find(users->second.begin(), users->second.end(), row.cls), users->second.end());
    // Zero means the spot releases nothing. Any other number must have an entry in kGivers, or
    // at() throws.
    if (row.released) {
      const auto& givers = kGivers.at(row.released);
      EXPECT_NE(std::find(givers.begin(), givers.end(), row.cls), givers.end())
          << "releases " << row.released;
    }
    // Zero means the row retires no view, so neither its place nor its levels are looked at.
    if (!row.spliceView) continue;
    const UsePlace& place = kUsePlaces.at(row.cls);
    auto placed = placedIn(lib, place.holder, row.cls);
    ASSERT_TRUE(placed);
    EXPECT_EQ(row.spliceView, placed->first);
    // The same sum as for pickups: a clip directly in the view has depth 1 and needs 2 levels, one
    // to the view and one to the board.
    EXPECT_EQ(row.levels, placed->second + 1);
  }
}

// Where the world map puts each collection view and the staged tool: board and view.
const std::map<std::string, Place> kPuzzlePlaces = {
    {"Symbol78copy_812", {"Symbol18_693", 4}}, {"Symbol84_757", {"Symbol234_1100", 2}},
    {"Symbol87_698", {"Symbol18_693", 12}},    {"Symbol50_304", {"Symbol110_1055", 2}},
    {"Symbol67copy2_212", {"Symbol2_79", 15}},
};

// An item without an entry simply yields false, so the caller's expectation fails with its own
// message instead of an exception.
bool gives(int item, const std::string& cls) {
  auto givers = kGivers.find(item);
  return givers != kGivers.end() &&
         std::find(givers->second.begin(), givers->second.end(), cls) != givers->second.end();
}

// Each collection retires the view it lies in, two levels below the board, and gives what the catalogue
// says it gives; so does the staged tool with its reward.
TEST(Catalogue, EveryCollectionViewGivesItsItemsAndRetiresTheViewItLiesIn) {
  const SymbolLibrary& lib = gameLibrary();
  for (const CollectionRow& row : kCollections) {
    SCOPED_TRACE(row.cls);
    const Place& place = kPuzzlePlaces.at(row.cls);
    auto placed = placedIn(lib, place.board, row.cls);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->first, place.view);
    // The library and the row are each compared with the same place, so a failure shows which of
    // them differs from the map.
    EXPECT_EQ(row.view, place.view);
    EXPECT_EQ(placed->second, 1) << "the board must be the parent of its parent";
    // Zero means the collection has no stack, and then only its loose items are checked.
    if (row.stack.item) {
      EXPECT_TRUE(gives(row.stack.item, row.cls)) << "stack item " << row.stack.item;
    }
    for (const LooseItem& i : row.items) EXPECT_TRUE(gives(i.item, row.cls)) << "item " << i.item;
  }
  // The staged tool is described by constants and not by a row of kCollections, so it is checked
  // apart from the loop.
  auto tool = placedIn(lib, kPuzzlePlaces.at("Symbol67copy2_212").board, "Symbol67copy2_212");
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->first, kToolView);
  // kGivers names this clip under item 56 alone, so the check holds only while kToolReward is 56.
  EXPECT_TRUE(gives(kToolReward, "Symbol67copy2_212"));
}

}  // namespace
}  // namespace er
