#pragma once
// One launch of the game with no window: the in-memory doubles, the real file store on a data folder (or
// stores in memory the caller keeps), and the session. A relaunch is a new HeadlessApp on the same folder:
// fresh doubles, a fresh store provider that reads what the last one left on disk.
#include <filesystem>
#include <functional>
#include <memory>

#include "app/session.h"
#include "runtime/backends/file/file_store.h"
#include "runtime/backends/memory/memory_platform.h"

namespace er {

class HeadlessApp {
 public:
  // Starts the app: the doubles begin with the app in front, the network connected and every outside
  // service supported; `prepare` may change them before the app starts.
  // `through` (optional) gives the platform the session runs on, made from the doubles' own (a recorder's).
  HeadlessApp(const std::filesystem::path& dataFolder, const SymbolLibrary& library,
              const std::function<void(MemoryPlatform&)>& prepare = {},
              const std::function<Platform(const Platform&)>& through = {});
  // The same with the saves in `stores`, which outlive the app: nothing reaches the disk.
  HeadlessApp(MemoryStoreProvider& stores, const SymbolLibrary& library,
              const std::function<void(MemoryPlatform&)>& prepare = {},
              const std::function<Platform(const Platform&)>& through = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  bool running() const { return session_ != nullptr; }
  // Valid while running.
  Session& session() { return *session_; }
  MemoryPlatform& doubles() { return *doubles_; }
  // The store the game saves to, opened the way the game opens it.
  Store& saveStore() { return session_->myVar().so(); }
  // The file that store lives in; empty for stores in memory.
  std::filesystem::path saveFile();

  // The player closes the app: it leaves the front, then ends normally and the store writes what it
  // holds. Returns the flush result.
  bool quit();
  // The app dies: nothing more is written.
  void kill();
  // Runs as the app ends, by quit (after its save is written) or kill, while the session still stands.
  std::function<void()> ending;

 private:
  HeadlessApp(std::unique_ptr<FileStoreProvider> files, StoreProvider* stores, const SymbolLibrary& library,
              const std::function<void(MemoryPlatform&)>& prepare,
              const std::function<Platform(const Platform&)>& through);

  std::unique_ptr<FileStoreProvider> files_;
  std::unique_ptr<MemoryPlatform> doubles_;
  Platform platform_;
  std::unique_ptr<Session> session_;
};

}  // namespace er
