#pragma once
// A store that remembers every write in order, and a provider that counts how often it is asked.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/store.h"

namespace er::testing {

class RecordingStore : public Store {
 public:
  Value read(const std::string& key) const override {
    reads.push_back(key);
    auto it = values_.find(key);
    return it == values_.end() ? Value() : it->second;
  }
  bool has(const std::string& key) const override { return values_.count(key) > 0; }
  void write(const std::string& key, Value v) override {
    if (!has(key)) order_.push_back(key);
    values_[key] = v;
    writes.emplace_back(key, std::move(v));
  }
  bool flush() override {
    ++flushes;
    writesAtLastFlush = writes.size();
    return flushAnswer;
  }
  void clear() override {
    values_.clear();
    order_.clear();
  }
  size_t size() const override { return values_.empty() ? 0 : 1; }
  std::vector<std::string> keys() const override { return order_; }
  void setAside(const std::string& why) override {
    clear();
    report = why;
  }
  std::string damageReport() override { return std::exchange(report, std::string()); }

  std::vector<std::pair<std::string, Value>> writes;
  mutable std::vector<std::string> reads;
  int flushes = 0;
  size_t writesAtLastFlush = 0;
  bool flushAnswer = true;
  std::string report;

 private:
  std::map<std::string, Value> values_;
  std::vector<std::string> order_;
};

class CountingProvider : public StoreProvider {
 public:
  Store& open(const std::string& name) override {
    opened.push_back(name);
    return stores_[name];
  }
  std::vector<std::string> opened;

 private:
  std::map<std::string, RecordingStore> stores_;
};

// A value of the same kind as v that differs from it and, through seed, from the other fields changed
// the same way. None becomes a number, which fits both general values and timer handles.
inline Value changed(const Value& v, int seed) {
  if (v.isNumber()) return Value(v.number() + seed + 1);
  if (v.isBool()) return Value(!v.boolean());
  if (v.isText()) return Value(v.text() + "#" + std::to_string(seed));
  if (v.isList()) {
    List l = v.list();
    l.push_back(Value(seed + 1));
    return Value(l);
  }
  return Value(seed + 1);
}

// Changes every field a record names, each to its own value. Returns the names that refused the change.
template <class Record>
std::vector<std::string_view> changeEveryField(Record& r, int seedBase) {
  std::vector<std::string_view> refused;
  int seed = seedBase;
  for (std::string_view name : Record::names())
    if (!r.set(name, changed(*r.get(name), seed++))) refused.push_back(name);
  return refused;
}

}  // namespace er::testing
