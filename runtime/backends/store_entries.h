#pragma once
// The in-memory content of a store: keys in the order they were first written, shared by every store
// backend so that they agree on order and on what an overwrite does (the key keeps its place).
#include <string>
#include <utility>
#include <vector>

#include "runtime/value.h"

namespace er {

class StoreEntries {
 public:
  using Entry = std::pair<std::string, Value>;

  const Value* find(const std::string& key) const {
    for (const Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  void set(const std::string& key, Value v) {
    for (Entry& e : entries_)
      if (e.first == key) {
        e.second = std::move(v);
        return;
      }
    entries_.emplace_back(key, std::move(v));
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.first);
    return out;
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& items() const { return entries_; }

 private:
  // A store holds a few dozen keys; a linear scan keeps the order without a second index.
  std::vector<Entry> entries_;
};

}  // namespace er
