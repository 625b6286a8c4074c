#pragma once
// The in-memory content of a store: keys in the order they were first written, shared by every store
// backend so that they agree on order and on what an overwrite does (the key keeps its place).
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/value.h"

namespace er {

class StoreEntries {
 public:
  using Entry = std::pair<std::string, Value>;

  const Value* find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  void set(const std::string& key, Value v) {
    auto [it, fresh] = index_.try_emplace(key, entries_.size());
    if (!fresh) {
      entries_[it->second].second = std::move(v);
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
  void clear() {
    entries_.clear();
    index_.clear();
  }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& items() const { return entries_; }

 private:
  // The order of first writing, and where each key stands in it: a save file is outside input, and one
  // with many thousands of keys must still load in time linear in its size.
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace er
