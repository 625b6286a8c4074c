#pragma once
// What every store backend does alike: the keys in memory, in first-written order, and the size of the
// document they make. Backends add only how the data reaches the device (flush) and leaves it (clear).
#include <string>
#include <vector>

#include "runtime/backends/store_entries.h"
#include "runtime/store.h"

namespace er {

class EntriesStore : public Store {
 public:
  Value read(const std::string& key) const override;
  bool has(const std::string& key) const override;
  void write(const std::string& key, Value v) override;
  // The byte length of the JSON document the store would write; 0 when it holds no key.
  size_t size() const override;
  std::vector<std::string> keys() const override;

 protected:
  StoreEntries entries_;
};

}  // namespace er
