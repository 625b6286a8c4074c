// store-seed {JSON} and store-seed-file PATH: the saved game the next launch finds, laid out by the script
// as the store holds it. The document is checked as the store checks one it reads, then written by the
// store itself, so the file has the bytes the game would have written.
#include <algorithm>
#include <fstream>
#include <system_error>

#include "app/driver/driver.h"
#include "runtime/backends/file/value_json.h"
#include "state/my_var.h"

namespace er {

namespace {

namespace fs = std::filesystem;

StepFailure problem(std::string message) { return StepFailure{"", "", std::move(message)}; }

// A fixture lies in the script's folder or below it: a path that leaves it, or leads out by a link, is
// refused, so a script reads nothing but its own tree.
std::optional<fs::path> fixturePath(const fs::path& folder, const std::string& given, std::string* error) {
  fs::path relative = fs::path(given).lexically_normal();
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory() ||
      relative.empty() || *relative.begin() == "..") {
    *error = "store-seed-file takes a path inside the script's folder, found \"" + given + "\"";
    return std::nullopt;
  }
  std::error_code ec;
  fs::path base = fs::weakly_canonical(folder.empty() ? fs::current_path(ec) : folder, ec);
  fs::path file = fs::weakly_canonical(base / relative, ec);
  auto [b, f] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  if (ec || b != base.end()) {
    *error = "store-seed-file: \"" + given + "\" leads outside the script's folder";
    return std::nullopt;
  }
  if (!fs::is_regular_file(file, ec)) {
    *error = "store-seed-file: no file \"" + given + "\" in " + base.string();
    return std::nullopt;
  }
  return file;
}

}  // namespace

Driver::Step Driver::storeSeed(const Args& a) { return seedStore(a.rest); }

Driver::Step Driver::storeSeedFile(const Args& a) {
  std::string error;
  std::optional<fs::path> file = fixturePath(options_.scriptFolder, a.rest, &error);
  if (!file) return problem(error);
  std::ifstream in(*file, std::ios::binary);
  std::string text;
  // One byte past the largest document the store reads, so a huge file is refused unread.
  text.resize(kMaxDocumentBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad() || (!in && !in.eof())) return problem("store-seed-file: cannot read " + file->string());
  text.resize(static_cast<size_t>(in.gcount()));
  return seedStore(text);
}

Driver::Step Driver::seedStore(const std::string& json) {
  std::string error;
  std::optional<StoreEntries> entries = parseDocument(json, &error);
  if (!entries) return problem("the seed is not a save the store can hold: " + error);
  // A laid-out save is read from the real file store, as a player's would be.
  if (memory_ && !savesToFiles()) return problem("the saves could not be written to a temporary folder");
  if (folder_.empty()) return problem("no folder for the saves could be made");
  FileStoreProvider stores(folder_);
  FileStore& store = stores.open(kSaveStoreName);
  store.damageReport();  // what was there is replaced, damaged or not
  store.clear();
  for (const auto& [key, value] : entries->items()) store.write(key, value);
  if (!store.flush()) return problem("the seed could not be written to " + store.path().string());
  return std::nullopt;
}

}  // namespace er
