/*
 * Loads the symbol library from an embedded asset and runs a game on it. The Session constructor
 * makes the state record and the stage, then the Game that ties them to the platform; assembleGame
 * supplies the context and inventory before the stage starts at "Ads". The destructor takes the
 * handlers off the platform while the members are still alive.
 */
#include "app/session.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "app/game_assembly.h"
#include "runtime/diagnostic.h"
#include "shell/ads.h"
#include "shell/context.h"

namespace er {

std::optional<std::string_view> embeddedAsset(std::string_view name);  // read in place

const SymbolLibrary* tryGameLibrary(std::string* error) {
  // A function-local static is initialised once, even when several threads arrive together. A
  // failed load is kept too, so later calls return the same error without trying again, and the
  // returned pointer stays valid until the program's statics are destroyed.
  static const struct Loaded {
    SymbolLibrary library;
    std::string error;
  } loaded = [] {
    Loaded out;
    std::optional<std::string_view> pack = embeddedAsset("symbols.bin");
    if (!pack)
      out.error = "the symbol library is missing from this build";
    else if (auto err = out.library.loadPacked(*pack))
      out.error = "the symbol library does not validate: " + *err;
    return out;
  }();
  if (loaded.error.empty()) return &loaded.library;
  if (error) *error = loaded.error;
  return nullptr;
}

const SymbolLibrary& gameLibrary() {
  std::string error;
  const SymbolLibrary* library = tryGameLibrary(&error);
  if (!library) {
    printDiagnostic("elevenrooms: " + error);
    std::exit(1);
  }
  return *library;
}

Session::Session(const Platform& platform, const SymbolLibrary& library)
    : my_(std::make_unique<MyVar>(platform.stores)), stage_(std::make_unique<Stage>(library)) {
  game_ = std::make_unique<Game>(Game{*stage_, platform, *my_});
  // Content errors are reported, never fatal; hosts that keep their own log replace this.
  stage_->errorSink = [](const std::string& message) { printDiagnostic("elevenrooms: " + message); };
  AssembledGame assembled = assembleGame(*stage_, *game_);
  context_ = std::move(assembled.context);
  inventory_ = assembled.inventory;
  stage_->start("Ads");
}

Session::~Session() {
  // The platform outlives the app; its handlers must not reach a root that is gone.
  Platform& p = game_->platform;
  p.network.onChange({});
  p.lifecycle.onActivate({});
  p.lifecycle.onDeactivate({});
  p.lifecycle.onKey({});
  p.lifecycle.onInvoke({});
  p.adService.onEvent({});
  p.video.onEvent({});
  p.rating.onEvent({});
}

bool Session::flushStore() {
  Store& save = my_->so();
  // An empty store counts as success and flush() is not called.
  return save.size() == 0 || save.flush();
}

Ads& Session::ads() { return *stage_->root().as<Ads>(); }

}  // namespace er
