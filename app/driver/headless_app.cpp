/*
 * Builds one launch of the game and takes it down again. Both public constructors delegate to the
 * private one, which sets up the store provider, the doubles, the platform and then the session,
 * each resting on the one before. quit and kill both end by dropping the session, but only quit
 * flushes the store.
 */
#include "app/driver/headless_app.h"

#include "app/game_documents.h"

namespace er {

HeadlessApp::HeadlessApp(const std::filesystem::path& dataFolder, const SymbolLibrary& library,
                         const std::function<void(MemoryPlatform&)>& prepare,
                         const std::function<Platform(const Platform&)>& through)
    : HeadlessApp(std::make_unique<FileStoreProvider>(dataFolder), nullptr, library, prepare, through) {}

HeadlessApp::HeadlessApp(MemoryStoreProvider& stores, const SymbolLibrary& library,
                         const std::function<void(MemoryPlatform&)>& prepare,
                         const std::function<Platform(const Platform&)>& through)
    : HeadlessApp(nullptr, &stores, library, prepare, through) {}

// One of files and stores is null. files_ must stay declared before doubles_, which is given its
// raw pointer.
HeadlessApp::HeadlessApp(std::unique_ptr<FileStoreProvider> files, StoreProvider* stores,
                         const SymbolLibrary& library, const std::function<void(MemoryPlatform&)>& prepare,
                         const std::function<Platform(const Platform&)>& through)
    : files_(std::move(files)),
      doubles_(std::make_unique<MemoryPlatform>(files_ ? files_.get() : stores)),
      // The doubles are prepared before `through` reads them.
      platform_([&] {
        // The sound names are set before prepare runs, so prepare meets doubles that already have
        // them.
        doubles_->sound.setAssets(soundNames());
        if (prepare) prepare(*doubles_);
        return through ? through(doubles_->platform()) : doubles_->platform();
      }()) {
  session_ = std::make_unique<Session>(platform_, library);
}

// The session goes first: it unsubscribes from the doubles it was given.
HeadlessApp::~HeadlessApp() { session_.reset(); }

// Goes through the session to reach the store, so it may be called only while the app runs.
std::filesystem::path HeadlessApp::saveFile() {
  auto* file = dynamic_cast<FileStore*>(&saveStore());
  return file ? file->path() : std::filesystem::path();
}

bool HeadlessApp::quit() {
  doubles_->lifecycle.deactivate();
  bool written = session_->flushStore();
  // Runs after the flush and before the session is dropped, so the callback can still use the
  // session.
  if (ending) ending();
  session_.reset();
  return written;
}

void HeadlessApp::kill() {
  // The session check keeps ending from running again when the app has already ended.
  if (ending && session_) ending();
  session_.reset();
}

}  // namespace er
