#include "state/save_game.h"

#include <array>
#include <set>
#include <string_view>

#include "state/save_check.h"

namespace er {
namespace {

// Where a key's value comes from or goes to. A handle key names a live object of the running app (a
// sound, an interval, a clip) or nothing at all: it is written with no value and never read back.
enum class Side { kRoot, kRecord, kHandle };

struct KeyRow {
  std::string_view key;
  Side side;
  std::string_view field = {};  // the field of that side; empty means the key's own name
  int loadStep = 0;             // the load reads these first, in this order; 0 = in the order of writing
};

// One row per write of the full save; the load reads the same rows but for the handles. The order of
// writing is part of the saved format, quirks included: "clueArr" and "array" are first written from the
// root and overwritten later from the record, "arr" gets the root's arr and at once its dummyarry, and
// "lastFrame" is written twice. The load reads the scene and the countdown first, then the root's
// inventory order and clue list, then the rest in the order of writing; a key may feed two fields ("arr";
// "array" and "clueArr" reach both the root and the record because each appears on both sides).
constexpr KeyRow kSavedKeys[] = {
    {"clueArr", Side::kRoot, {}, 5},
    {"lastFrame", Side::kRecord, {}, 1},
    {"timeCnt", Side::kRoot, {}, 2},
    {"gameStatus", Side::kRoot, {}, 3},
    {"bgSndObj", Side::kHandle},
    {"gid", Side::kHandle},
    {"cleartimer", Side::kHandle},
    {"backArray", Side::kRoot},
    {"sizingMc", Side::kHandle},
    {"dummymovieclip", Side::kHandle},
    {"min", Side::kRoot},
    {"sec", Side::kRoot},
    {"ksk", Side::kRoot},
    {"objectTaken", Side::kRoot},
    {"timerunss", Side::kRoot},
    {"subSoundObj", Side::kHandle},
    {"score", Side::kRoot},
    {"anothermov", Side::kHandle},
    {"ans", Side::kRoot},
    {"pFrame", Side::kRoot},
    {"gesec", Side::kRoot},
    {"puzzlearry", Side::kRoot},
    {"arr", Side::kRoot, "arr"},
    {"arr", Side::kRoot, "dummyarry"},
    {"sub", Side::kRoot},
    {"mm", Side::kRoot},
    {"array", Side::kRoot, {}, 4},
    {"lastFrame", Side::kRecord},
    {"TopCount", Side::kRecord},
    {"ZoomCount", Side::kRecord},
    {"NCount", Side::kRecord},
    {"cnt", Side::kRecord},
    {"ClueCount", Side::kRecord},
    {"menu_clicked", Side::kRecord},
    {"gamedeactive", Side::kRecord},
    {"HitClip", Side::kRecord},
    {"EntClip", Side::kRecord},
    {"ShotClip", Side::kRecord},
    {"ShotCount", Side::kRecord},
    {"total", Side::kRecord},
    {"ZoomClip", Side::kHandle},
    {"ZoomClicked", Side::kRecord},
    {"MArr1", Side::kRecord},
    {"MArr2", Side::kRecord},
    {"MArr3", Side::kRecord},
    {"MArr4", Side::kRecord},
    {"MArr5", Side::kRecord},
    {"MArr6", Side::kRecord},
    {"MArr7", Side::kRecord},
    {"MArr8", Side::kRecord},
    {"MArr9", Side::kRecord},
    {"MArr10", Side::kRecord},
    {"hArr1", Side::kRecord},
    {"hArr2", Side::kRecord},
    {"CmCount", Side::kRecord},
    {"CmCount2", Side::kRecord},
    {"PuzCount", Side::kRecord},
    {"PuzzleArr", Side::kRecord},
    {"ObjArr", Side::kRecord},
    {"HitArr", Side::kRecord},
    {"BlackArr", Side::kRecord},
    {"WhiteArr", Side::kRecord},
    {"BlueArr", Side::kRecord},
    {"ScrewArr", Side::kRecord},
    {"CutArr", Side::kRecord},
    {"SilverArr", Side::kRecord},
    {"KNArr", Side::kRecord},
    {"InwArr", Side::kRecord},
    {"openArr", Side::kRecord},
    {"closeArr", Side::kRecord},
    {"clueArr", Side::kRecord},
    {"JoinArr", Side::kRecord},
    {"array", Side::kRecord},
    {"Ntotal", Side::kRecord},
    {"down_num", Side::kRecord},
    {"INVCount", Side::kRecord},
    {"BlackCount", Side::kRecord},
    {"WhiteCount", Side::kRecord},
    {"SilverCount", Side::kRecord},
    {"ScrewCount", Side::kRecord},
    {"CutCount", Side::kRecord},
};

constexpr int kLoadFirst = 5;

// The rows of the load, derived from the rows of the save.
constexpr auto kLoadReads = [] {
  constexpr size_t n = [] {
    size_t count = 0;
    for (const KeyRow& row : kSavedKeys) count += row.side != Side::kHandle;
    return count;
  }();
  std::array<KeyRow, n> reads{};
  size_t at = 0;
  for (int step = 1; step <= kLoadFirst; ++step)
    for (const KeyRow& row : kSavedKeys)
      if (row.loadStep == step) reads[at++] = row;
  for (const KeyRow& row : kSavedKeys)
    if (row.side != Side::kHandle && row.loadStep == 0) reads[at++] = row;
  return reads;
}();

std::string_view fieldOf(const KeyRow& row) { return row.field.empty() ? row.key : row.field; }

}  // namespace

bool saveFun(const MyVar& record, const RunFields& root, Store& store, bool leavingFront) {
  for (const KeyRow& row : kSavedKeys) {
    std::optional<Value> v;
    if (row.side == Side::kRoot) v = root.get(fieldOf(row));
    if (row.side == Side::kRecord) v = record.get(fieldOf(row));
    if (leavingFront && row.key == "gamedeactive") v = Value(true);
    store.write(std::string(row.key), v.value_or(Value()));
  }
  return store.flush();
}

void loadFun(MyVar& record, RunFields& root, const Store& store) {
  std::set<std::string_view> notTaken;
  for (const KeyRow& row : kLoadReads) {
    const std::string key(row.key);
    // A value the game cannot use is left out, and a stored value of the wrong kind is refused by the
    // field; either leaves the field as it was.
    std::optional<Value> v;
    if (store.has(key)) v = admittedValue(row.key, store.read(key));
    bool taken = false;
    if (v && row.side == Side::kRoot) taken = root.set(fieldOf(row), *v);
    if (v && row.side == Side::kRecord) taken = record.set(fieldOf(row), *v);
    if (!taken && row.side == Side::kRecord) notTaken.insert(fieldOf(row));
  }
  // A record with no consistent reading was kept aside before any continue was offered.
  restoreCrossFieldRules(record, notTaken);
  // The strip is laid out from the root's order, which the save writes from the record's.
  root.set("array", Value(record.array));
}

}  // namespace er
