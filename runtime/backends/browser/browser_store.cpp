/*
 * Keeps a store's entries in memory and moves them to and from one localStorage item as a whole
 * JSON document. The constructor loads the item and flush writes all the entries back. An item
 * that fails to parse, or that setAside rejects, raises damagedInPlace_; while that flag stands,
 * flush and clear first retry the copy aside and give up if it fails, so the old text is not
 * overwritten. The provider keeps one store per name.
 */
#include "runtime/backends/browser/browser_store.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "runtime/backends/file/value_json.h"
#include "runtime/backends/message_name.h"

// Every access is guarded: localStorage itself throws where the browser refuses storage.
// clang-format off
// The item's text in a malloc'd string (the caller frees it); null when there is no such item.
EM_JS(char*, er_storage_get, (const char* key, const char* logPrefix), {
  let text = null;
  try {
    text = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    console.warn(UTF8ToString(logPrefix) + 'localStorage cannot be read: ' + e);
  }
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// An item holding an empty text still counts as present, since getItem gives null only for a
// missing one. A refused read answers 0 without a console line.
EM_JS(int, er_storage_has, (const char* key), {
  try {
    return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
EM_JS(int, er_storage_set, (const char* key, const char* text, const char* logPrefix), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    console.warn(UTF8ToString(logPrefix) + 'localStorage refused to save: ' + e);
    return 0;
  }
});
EM_JS(int, er_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

namespace er {

namespace {

void logLine(const std::string& text) { std::fprintf(stderr, "store: %s\n", text.c_str()); }

std::optional<std::string> itemText(const std::string& key) {
  char* raw = er_storage_get(key.c_str(), messagePrefix().c_str());
  if (!raw) return std::nullopt;
  // Copied before the free, because raw is the buffer er_storage_get allocated.
  std::string text(raw);
  std::free(raw);
  return text;
}

}  // namespace

BrowserStore::BrowserStore(const std::string& prefix, const std::string& name) : item_(prefix + name) {
  load();
}

void BrowserStore::load() {
  std::optional<std::string> text = itemText(item_);
  if (!text) return;  // first launch
  std::string reason;
  if (std::optional<StoreEntries> parsed = parseDocument(*text, &reason)) {
    entries_ = std::move(*parsed);
    return;
  }
  // Raised before the copy is tried: copyDamagedAside lowers it on success, so a failed copy
  // leaves it standing for flush and clear.
  damagedInPlace_ = true;
  std::string where;
  std::string outcome =
      copyDamagedAside(&where) ? "copied to " + where : "left in place (could not be copied)";
  damageReport_ = "the saved data in localStorage \"" + item_ + "\" could not be read (" + reason +
                  "); it was " + outcome + " and the game starts without it";
  logLine(damageReport_);
}

bool BrowserStore::copyDamagedAside(std::string* where) {
  std::optional<std::string> text = itemText(item_);
  if (!text) {
    damagedInPlace_ = false;  // gone meanwhile: nothing left to keep
    return true;
  }
  // With damaged-1 and damaged-2 taken, n stops at 3 and the text goes to damaged-3.
  for (int n = 1;; ++n) {
    std::string aside = item_ + ".damaged-" + std::to_string(n);
    if (er_storage_has(aside.c_str())) continue;  // an older damaged copy keeps its place
    // The copy is written before the item is removed, so a refused write leaves the old text where
    // it was.
    if (!er_storage_set(aside.c_str(), text->c_str(), messagePrefix().c_str()) ||
        !er_storage_remove(item_.c_str()))
      return false;
    damagedInPlace_ = false;
    if (where) *where = "\"" + aside + "\"";
    return true;
  }
}

// The exchange empties the field, so a second call returns "".
std::string BrowserStore::damageReport() { return std::exchange(damageReport_, std::string()); }

void BrowserStore::setAside(const std::string& why) {
  // Dropped first, so that a later flush cannot write the rejected entries back.
  entries_.clear();
  damagedInPlace_ = true;
  std::string where;
  std::string outcome =
      copyDamagedAside(&where) ? "copied to " + where : "left in place (could not be copied)";
  damageReport_ = "the saved game in localStorage \"" + item_ + "\" could not be used (" + why +
                  "); it was " + outcome + " and the game starts without it";
  logLine(damageReport_);
}

bool BrowserStore::flush() {
  if (damagedInPlace_ && !copyDamagedAside(nullptr)) {
    logLine("could not save \"" + item_ + "\": the unreadable old data cannot be copied aside");
    return false;
  }
  if (!er_storage_set(item_.c_str(), documentText(entries_).c_str(), messagePrefix().c_str())) {
    logLine("could not save \"" + item_ + "\"");
    return false;
  }
  return true;
}

void BrowserStore::clear() {
  entries_.clear();
  if (damagedInPlace_ && !copyDamagedAside(nullptr)) {
    logLine("could not clear \"" + item_ + "\": the unreadable old data cannot be copied aside");
    return;
  }
  // After a copy aside the item is already gone; removing a missing key does nothing and still
  // counts as success.
  if (!er_storage_remove(item_.c_str())) logLine("could not clear \"" + item_ + "\"");
}

BrowserStore& BrowserStoreProvider::open(const std::string& name) {
  // A new name gets a null pointer here, filled on the next line; opening the same name again
  // returns the same store with its unsaved entries.
  std::unique_ptr<BrowserStore>& store = stores_[name];
  if (!store) store = std::make_unique<BrowserStore>(prefix_, name);
  return *store;
}

}  // namespace er
