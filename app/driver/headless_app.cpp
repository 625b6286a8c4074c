#include "app/driver/headless_app.h"

#include "app/game_documents.h"

namespace er {

HeadlessApp::HeadlessApp(const std::filesystem::path& dataFolder, const SymbolLibrary& library,
                         const std::function<void(MemoryPlatform&)>& prepare)
    : HeadlessApp(std::make_unique<FileStoreProvider>(dataFolder), nullptr, library, prepare) {}

HeadlessApp::HeadlessApp(MemoryStoreProvider& stores, const SymbolLibrary& library,
                         const std::function<void(MemoryPlatform&)>& prepare)
    : HeadlessApp(nullptr, &stores, library, prepare) {}

HeadlessApp::HeadlessApp(std::unique_ptr<FileStoreProvider> files, StoreProvider* stores,
                         const SymbolLibrary& library, const std::function<void(MemoryPlatform&)>& prepare)
    : files_(std::move(files)),
      doubles_(std::make_unique<MemoryPlatform>(files_ ? files_.get() : stores)),
      platform_(doubles_->platform()) {
  doubles_->sound.setAssets(soundNames());
  if (prepare) prepare(*doubles_);
  session_ = std::make_unique<Session>(platform_, library);
}

// The session goes first: it unsubscribes from the doubles it was given.
HeadlessApp::~HeadlessApp() { session_.reset(); }

std::filesystem::path HeadlessApp::saveFile() {
  auto* file = dynamic_cast<FileStore*>(&saveStore());
  return file ? file->path() : std::filesystem::path();
}

bool HeadlessApp::quit() {
  doubles_->lifecycle.deactivate();
  bool written = session_->flushStore();
  session_.reset();
  return written;
}

void HeadlessApp::kill() { session_.reset(); }

}  // namespace er
