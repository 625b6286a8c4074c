/*
 * Serves a store's reads and writes from memory; a missing key reads as an empty Value, and size()
 * serializes everything anew.
 */
#include "runtime/backends/entries_store.h"

#include "runtime/backends/file/value_json.h"

namespace er {

Value EntriesStore::read(const std::string& key) const {
  const Value* v = entries_.find(key);
  return v ? *v : Value();
}

bool EntriesStore::has(const std::string& key) const { return entries_.find(key) != nullptr; }

void EntriesStore::write(const std::string& key, Value v) { entries_.set(key, std::move(v)); }

// Without the check an empty store would count three bytes, "{}" and a newline.
size_t EntriesStore::size() const { return entries_.empty() ? 0 : documentText(entries_).size(); }

std::vector<std::string> EntriesStore::keys() const { return entries_.keys(); }

}  // namespace er
