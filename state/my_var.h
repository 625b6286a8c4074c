#pragma once
// The state record: every piece of progress of a game, read and written directly by field name and
// index. One instance per running app, so a relaunch within one process starts from the defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/store.h"
#include "runtime/value.h"
#include "state/record_lists.h"
#include "tables/inspectable_items.inc"

namespace er {

// The store the game saves its record in (the file <data folder>/<name>.json, the browser's key).
inline constexpr char kSaveStoreName[] = "morvath31kel";

// The fields with their defaults. The member initializers are the one place the defaults live: both a
// new record and reset_fun() take them from here.
struct MyVarFields {
  // Item-indexed flags (ids 1 to 63; entries up to 120 exist but are never touched).
  List ObjArr = flagList(120);
  List HitArr = flagList(120);
  List openArr = indexList(26);
  List PuzzleArr{"", "1", "2", "3", "4", "5", "6", "7", "8"};  // "Done" once solved
  // Pieces of the counted items 22 and 29.
  List BlackArr = flagList(32);
  List WhiteArr = flagList(16);
  int32_t BlackCount = 0;
  int32_t WhiteCount = 0;

  // Membership lists: the views of each zoom board that can still be opened.
  List MArr1{"", 4, 6, 13, 14, 15, 16, 17, 20};
  List MArr2{""};
  List MArr3{"", 1};
  List MArr4{"", 1};
  List MArr5{""};
  List MArr6{"", 1, 2, 3};
  List MArr7{"", 1};
  List MArr8{"", 1, 2, 3};
  List MArr9{"", 1, 2, 3, 4};
  List MArr10{"", 1, 2, 3, 4};

  List array;                                  // the inventory order, slot 0 first; no placeholder
  List InwArr = entryList(kInspectableItems);  // assets/tables/closeups.json, "items"
  int32_t TopCount = 0;
  bool HitClip = false;
  int32_t down_num = 0;
  int32_t total = 63;
  int32_t INVCount = 100;
  int32_t lastFrame = 0;
  bool gamedeactive = false;

  // Carried by the save, otherwise only touched by the reset and the load.
  int32_t NCount = 0;
  int32_t cnt = 0;
  int32_t ClueCount = 0;
  int32_t ShotCount = 0;
  int32_t CmCount = 0;
  int32_t CmCount2 = 0;
  int32_t PuzCount = 0;
  int32_t SilverCount = 0;
  int32_t ScrewCount = 0;
  int32_t CutCount = 0;
  int32_t Ntotal = 20;
  std::string ZoomCount;
  bool menu_clicked = false;
  bool EntClip = false;
  bool ShotClip = false;
  bool ZoomClicked = false;
  Value ZoomClip;  // a clip reference that is never set
  List hArr1{""};
  List hArr2{""};
  List closeArr{""};
  List clueArr{"", 1};
  List JoinArr{"", 1};
  List BlueArr = flagList(12);
  List ScrewArr = flagList(12);
  List CutArr = flagList(12);
  List SilverArr = flagList(12);
  List KNArr = flagList(12);

  // This run only; the save does not carry them.
  bool monopen = false;
  bool monVal = false;
  bool Hint_clicked = false;
  bool screenDismiss = false;
  bool yes_Clicked = false;
  bool no_Clicked = false;

  bool operator==(const MyVarFields&) const = default;
};

// Whether two records hold the same progress: equal in every field the save carries. The run-only flags
// and `gamedeactive` (which follows the app's place on the device, not the player) do not count. `seen`
// is a copy taken earlier; its uncounted fields are overwritten with `now`'s, so no list is copied.
bool sameProgress(const MyVarFields& now, MyVarFields& seen);

// Why the game a store holds cannot be continued although every key passes its own rule: its fields
// disagree in a way no reading mends (save_check.h); nullopt when they agree or can be made to.
std::optional<std::string> inconsistentSave(const Store& store);

struct MyVar : MyVarFields {
  explicit MyVar(StoreProvider& stores) : stores_(stores) {}
  MyVar(const MyVar&) = delete;
  MyVar& operator=(const MyVar&) = delete;

  // The local store of the game, opened on first use and kept for the life of the record. A stored game
  // that cannot be continued is set aside at that moment (save_check.h).
  Store& so();

  // Every field back to its default. Lists are replaced, not cleared, so a copy taken before keeps its
  // content. The store handle stays.
  void reset_fun();

  // By-name access for the driver and the save; nullopt / false for an unknown name. Setting a whole
  // number cuts a fraction toward zero; a value of the wrong kind is refused.
  std::optional<Value> get(std::string_view name) const;
  bool set(std::string_view name, const Value& v);
  static std::vector<std::string_view> names();
  // The field's value in a new game; nullopt for an unknown name.
  static std::optional<Value> newGameValue(std::string_view name);

 private:
  StoreProvider& stores_;
  Store* so_ = nullptr;
};

}  // namespace er
