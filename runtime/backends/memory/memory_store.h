#pragma once
// A store kept in memory, with a second copy standing for what reached the device, so tests can tell
// a flushed save from data a killed app would lose.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/backends/entries_store.h"

namespace er {

class MemoryStore : public EntriesStore {
 public:
  // Copies the data to the device copy, unless failing was switched on.
  bool flush() override;
  void clear() override;
  // Forgets the keys on both copies; the report says why.
  void setAside(const std::string& why) override;
  std::string damageReport() override;

  // While on, every flush returns false and the device copy stays as it was.
  void setFlushFails(bool fails) { flushFails_ = fails; }
  // Successful flushes since construction.
  int flushCount() const { return flushCount_; }
  // The value under key on the device copy, none when that copy lacks it.
  Value onDevice(const std::string& key) const;
  // What a relaunch after a kill sees: the memory copy becomes the device copy again.
  void dropUnflushed() { entries_ = device_; }
  const StoreEntries& device() const { return device_; }

 private:
  StoreEntries device_;
  std::string damageReport_;
  bool flushFails_ = false;
  int flushCount_ = 0;
};

class MemoryStoreProvider : public StoreProvider {
 public:
  MemoryStore& open(const std::string& name) override;
  // Every store opened so far drops what it did not flush (a kill followed by a relaunch).
  void dropUnflushed();
  // Every store opened so far, by name.
  const std::map<std::string, std::unique_ptr<MemoryStore>>& stores() const { return stores_; }

 private:
  std::map<std::string, std::unique_ptr<MemoryStore>> stores_;
};

}  // namespace er
