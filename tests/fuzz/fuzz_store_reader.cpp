// libFuzzer target: any bytes as the store's document, read as the game reads a save at start-up and on
// continue. Nothing may crash or trip a sanitizer, and whatever the load lets through must be a state the
// world can reach.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/backends/file/value_json.h"
#include "runtime/backends/memory/memory_store.h"
#include "state/my_var.h"
#include "state/run_fields.h"
#include "state/save_check.h"
#include "state/save_game.h"

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace er;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<StoreEntries> entries = parseDocument(text, nullptr);
  if (!entries) return 0;
  MemoryStoreProvider stores;
  MemoryStore& store = stores.open("morvath31kel");
  for (const auto& [key, value] : entries->items()) store.write(key, value);
  MyVar record(stores);
  Store& so = record.so();  // the check at opening
  RunFields root;
  if (so.size() == 0) return 0;  // set aside: no continue
  loadFun(record, root, so);

  require(storedScene(so.read("lastFrame")) != 0 || !so.has("lastFrame"), "a continue into no scene");
  for (std::string_view name : MyVar::names()) {
    if (name == "lastFrame" && record.lastFrame == 0) continue;
    Value v = *record.get(name);
    std::optional<Value> admitted = admittedValue(name, v);
    require(admitted && *admitted == v, "a loaded field the load does not admit");
  }
  for (const List* order : {&record.array, &root.array})
    for (const Value& id : *order) require(id.isNumber() && id.number() >= 1 && id.number() <= 63, "an id");
  // The clock's steps on the loaded numbers.
  require(root.score >= 0 && root.timerunss >= 0, "a negative count");
  require(root.timeCnt >= 0 && root.timeCnt <= 300, "a countdown");
  return 0;
}
