#pragma once
// A named persistent key-value store. Keys keep the order they were first written in.
#include <string>
#include <vector>

#include "runtime/value.h"

namespace er {

class Store {
 public:
  virtual ~Store() = default;
  // The value under key, none when the store does not hold the key.
  virtual Value read(const std::string& key) const = 0;
  virtual bool has(const std::string& key) const = 0;
  // Changes the data in memory; nothing reaches the device before flush().
  virtual void write(const std::string& key, Value v) = 0;
  // Writes the data to the device now. False when the device refused; the previous copy on the device is
  // then still whole.
  virtual bool flush() = 0;
  // Removes every key, in memory and on the device.
  virtual void clear() = 0;
  // Size of the data in bytes as it would be stored; 0 when the store holds no key.
  virtual size_t size() const = 0;
  virtual std::vector<std::string> keys() const = 0;
  // Moves what the store holds on the device aside as damaged (kept, never deleted) and forgets every
  // key, so the game starts as if nothing was saved. `why` is said in the damage report.
  virtual void setAside(const std::string& why) = 0;
  // What was found damaged since the store opened (unreadable at open, or set aside), once: the text on
  // the first call, "" afterwards and when nothing was.
  virtual std::string damageReport() = 0;
};

// Opens stores by name; one store object per name for the life of the app.
class StoreProvider {
 public:
  virtual ~StoreProvider() = default;
  virtual Store& open(const std::string& name) = 0;
};

}  // namespace er
