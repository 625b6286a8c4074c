#pragma once
// The save store in the browser's localStorage: store <name> is the item "<prefix><name>" (the prefix given
// by the app) holding the same JSON document as the desktop's file. An item that cannot be read is copied
// aside to "<prefix><name>.damaged-<n>" (never dropped) and the store starts empty, saying so once on the
// console. A page where localStorage is refused (private modes, blocked cookies) still plays; its flushes
// fail.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/backends/entries_store.h"

namespace er {

class BrowserStore : public EntriesStore {
 public:
  // Reads the item <prefix><name> now.
  BrowserStore(const std::string& prefix, const std::string& name);

  // One setItem of the whole document; false (with a console line) when the browser refused it.
  bool flush() override;
  // Forgets every key and removes the item.
  void clear() override;

  // What went wrong with the item found at open, once ("" afterwards and when it was fine or missing).
  std::string damageReport() override;
  // Copies the item aside, as an unreadable one is, and starts empty.
  void setAside(const std::string& why) override;
  const std::string& item() const { return item_; }

 private:
  void load();
  // Copies the unreadable item to the first free <item>.damaged-<n> and removes it; false when it stays.
  bool copyDamagedAside(std::string* where);

  std::string item_;
  std::string damageReport_;
  // The unreadable item could not be copied aside yet; it must not be overwritten until it is.
  bool damagedInPlace_ = false;
};

class BrowserStoreProvider : public StoreProvider {
 public:
  // `prefix` starts the name of every item the stores keep, so the page's other items are never touched.
  explicit BrowserStoreProvider(std::string prefix) : prefix_(std::move(prefix)) {}
  BrowserStore& open(const std::string& name) override;

 private:
  std::string prefix_;
  std::map<std::string, std::unique_ptr<BrowserStore>> stores_;
};

}  // namespace er
