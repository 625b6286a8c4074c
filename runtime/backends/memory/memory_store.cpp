/*
 * Keeps working entries and a device copy: flush() moves data to the device copy, dropUnflushed()
 * brings it back.
 */
#include "runtime/backends/memory/memory_store.h"

#include "runtime/backends/file/value_json.h"

namespace er {

bool MemoryStore::flush() {
  if (flushFails_) return false;
  device_ = entries_;
  ++flushCount_;
  return true;
}

void MemoryStore::clear() {
  // The device copy is emptied without a flush, so dropUnflushed() cannot bring the old keys back.
  entries_.clear();
  device_.clear();
}

void MemoryStore::setAside(const std::string& why) {
  clear();
  damageReport_ = "the saved game could not be used (" + why + ") and the game starts without it";
}

// Reading the report empties it, so a second call returns "".
std::string MemoryStore::damageReport() { return std::exchange(damageReport_, std::string()); }

Value MemoryStore::onDevice(const std::string& key) const {
  const Value* v = device_.find(key);
  return v ? *v : Value();
}

MemoryStore& MemoryStoreProvider::open(const std::string& name) {
  // A new name gets a null pointer here, filled below; a known name returns the same store.
  std::unique_ptr<MemoryStore>& store = stores_[name];
  if (!store) store = std::make_unique<MemoryStore>();
  return *store;
}

void MemoryStoreProvider::dropUnflushed() {
  for (auto& [name, store] : stores_) store->dropUnflushed();
}

}  // namespace er
