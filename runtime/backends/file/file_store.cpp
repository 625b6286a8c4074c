#include "runtime/backends/file/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/backends/file/value_json.h"

namespace er {

namespace {

namespace fs = std::filesystem;

void logLine(const std::string& text) { std::fprintf(stderr, "store: %s\n", text.c_str()); }

std::string errnoText() { return std::strerror(errno); }

// 0 on success, else the errno of the failed step. Stops after `limit` bytes: what lies beyond makes the
// file too large to be a save, and reading it would only cost time and memory.
int readWhole(const fs::path& path, size_t limit, std::string* out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buf[16384];
  int err = 0;
  // The test lets the text grow past the limit by up to one buffer, which is how parseDocument()
  // can tell that the file is too large.
  while (out->size() <= limit) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out->append(buf, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      err = errno;
      break;
    }
  }
  ::close(fd);
  return err;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // write() may take fewer bytes than offered, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename or unlink in the folder durable.
bool syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

FileStore::FileStore(fs::path folder, const std::string& name, const FileStoreFaults* faults)
    : folder_(std::move(folder)), path_(folder_ / (name + ".json")), name_(name), faults_(faults) {
  load();
}

void FileStore::load() {
  // A temporary file is only ever a save that was being written when the app died: the rename never
  // happened, so the save it was to replace is still the real one. It goes, so it confuses nothing.
  fs::path tmp = path_;
  tmp += ".tmp";
  if (::unlink(tmp.c_str()) == 0) syncFolder(folder_);
  std::string text;
  std::string reason;
  if (int err = readWhole(path_, kMaxDocumentBytes, &text); err == ENOENT) {
    return;  // first launch
  } else if (err != 0) {
    reason = std::strerror(err);
  } else if (std::optional<StoreEntries> parsed = parseDocument(text, &reason)) {
    entries_ = std::move(*parsed);
    return;
  }
  // Reached when reading or parsing failed, with reason filled by whichever it was. The flag is
  // set before the move, which clears it on success, so a failed move leaves the file protected.
  damagedInPlace_ = true;
  std::string where;
  std::string outcome = moveDamagedAside(&where) ? "moved to " + where : "left in place (could not be moved)";
  damageReport_ = "the saved data in " + path_.string() + " could not be read (" + reason + "); it was " +
                  outcome + " and the game starts without it";
  logLine(damageReport_);
}

bool FileStore::moveDamagedAside(std::string* where) {
  for (int n = 1;; ++n) {
    fs::path aside = path_;
    aside += ".damaged-" + std::to_string(n);
    struct stat st;
    // rename() would silently replace an existing target, so a free number is searched for: with
    // damaged-1 and damaged-2 present, the file becomes damaged-3. lstat() also counts a dangling
    // symbolic link as taken.
    if (::lstat(aside.c_str(), &st) == 0) continue;  // an older damaged copy keeps its place
    if (errno != ENOENT) return false;
    if (::rename(path_.c_str(), aside.c_str()) != 0) {
      if (errno != ENOENT) return false;
      damagedInPlace_ = false;  // gone meanwhile: nothing left to keep
      return true;
    }
    syncFolder(folder_);
    damagedInPlace_ = false;
    if (where) *where = aside.string();
    return true;
  }
}

std::string FileStore::damageReport() { return std::exchange(damageReport_, std::string()); }

// Takes the same route as an unreadable file in load(), but for data that the caller rejects. The
// entries are dropped too, or the next flush would write them back.
void FileStore::setAside(const std::string& why) {
  entries_.clear();
  damagedInPlace_ = true;
  std::string where;
  std::string outcome = moveDamagedAside(&where) ? "moved to " + where : "left in place (could not be moved)";
  damageReport_ = "the saved game in " + path_.string() + " could not be used (" + why + "); it was " +
                  outcome + " and the game starts without it";
  logLine(damageReport_);
}

bool FileStore::flush() {
  auto fail = [&](const std::string& step) {
    logLine("could not save " + path_.string() + ": " + step);
    return false;
  };
  if (damagedInPlace_ && !moveDamagedAside(nullptr))
    return fail("the unreadable old file cannot be moved aside");

  fs::path tmp = path_;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The folder is made only when it is missing: a save costs no look at it beyond the file's own calls.
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return fail("cannot create the folder (" + ec.message() + ")");
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }
  if (fd < 0) return fail("cannot create " + tmp.string() + " (" + errnoText() + ")");
  bool written = writeAll(fd, documentText(entries_));
  std::string why = written ? "" : "write failed (" + errnoText() + ")";
  if (written && ::fsync(fd) != 0) {
    written = false;
    why = "fsync failed (" + errnoText() + ")";
  }
  if (::close(fd) != 0 && written) {
    written = false;
    why = "close failed (" + errnoText() + ")";
  }
  if (!written) {
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (faults_ && faults_->failBeforeRename) return fail("stopped before the rename (test fault)");
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    std::string err = errnoText();
    ::unlink(tmp.c_str());
    return fail("rename failed (" + err + ")");
  }
  if (!syncFolder(folder_)) return fail("fsync of the folder failed (" + errnoText() + ")");
  return true;
}

void FileStore::clear() {
  entries_.clear();
  if (damagedInPlace_ && !moveDamagedAside(nullptr)) {
    logLine("could not clear " + path_.string() + ": the unreadable old file cannot be moved aside");
    return;
  }
  // A file that is already missing counts as cleared.
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
    logLine("could not clear " + path_.string() + ": " + errnoText());
    return;
  }
  syncFolder(folder_);
}

FileStore& FileStoreProvider::open(const std::string& name) {
  // A new name gets a null slot, filled below. The stores live behind pointers, so references
  // handed out earlier stay valid as the map grows.
  std::unique_ptr<FileStore>& store = stores_[name];
  if (!store) store = std::make_unique<FileStore>(folder_, name, &faults_);
  return *store;
}

}  // namespace er
