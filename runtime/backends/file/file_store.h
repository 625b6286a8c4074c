#pragma once
// The save store on a desktop file system: one JSON object per store in <folder>/<name>.json.
// A flush replaces the file atomically (temporary file, fsync, rename, fsync of the folder), so a crash
// leaves the old save or the new one, never a mix. A file that cannot be read is moved aside, never
// deleted, and the store starts empty.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/backends/entries_store.h"

namespace er {

// Test seam: steps of a flush that can be made to fail as a killed process or a full disk would.
struct FileStoreFaults {
  // Write and sync the temporary file, then stop as if killed: no rename, the temporary file stays.
  bool failBeforeRename = false;
};

class FileStore : public EntriesStore {
 public:
  // Reads the file now, and removes a temporary file a killed flush left behind. `faults` belongs to the
  // provider and outlives the store.
  FileStore(std::filesystem::path folder, const std::string& name, const FileStoreFaults* faults);

  // Creates the folder when missing. False, with one line on stderr, on any failure.
  bool flush() override;
  // Forgets every key and deletes the file, so the next launch starts empty.
  void clear() override;

  // What went wrong with the file found at open, once: the text on the first call, "" afterwards and
  // when the file was fine or missing. The text went to stderr at open as well.
  std::string damageReport() override;
  // Renames the file to <name>.json.damaged-<n>, as an unreadable one is, and starts empty.
  void setAside(const std::string& why) override;
  const std::filesystem::path& path() const { return path_; }

 private:
  void load();
  // Moves the unreadable file to <name>.json.damaged-<n> with the first n not taken; false when it stays.
  bool moveDamagedAside(std::string* where);

  std::filesystem::path folder_;
  std::filesystem::path path_;
  std::string name_;
  const FileStoreFaults* faults_;
  std::string damageReport_;
  // The unreadable file could not be moved aside yet; it must not be overwritten or deleted until it is.
  bool damagedInPlace_ = false;
};

class FileStoreProvider : public StoreProvider {
 public:
  using Faults = FileStoreFaults;

  explicit FileStoreProvider(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // `name` is used as a file name; one store object per name for the provider's life.
  FileStore& open(const std::string& name) override;
  Faults& faults() { return faults_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  Faults faults_;
  std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

}  // namespace er
