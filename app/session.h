#pragma once
// One running app: the library, the stage with the game's behaviours, the state record, on a given
// platform. A relaunch is a new Session on the same platform (and so the same store folder).
#include <memory>

#include "runtime/platform.h"
#include "runtime/stage.h"
#include "shell/game.h"
#include "state/my_var.h"

namespace er {

class Ads;
class Context;
class Inventory;

class Session {
 public:
  // Starts the app: constructs the root and runs its frame 1.
  Session(const Platform& platform, const SymbolLibrary& library);
  ~Session();

  Stage& stage() { return *stage_; }
  MyVar& myVar() { return *my_; }
  Ads& ads();
  // The context every behaviour is handed, and the strip.
  Context& context() { return *context_; }
  Inventory& inventory() { return *inventory_; }
  Game& game() { return *game_; }
  void advance(int64_t ms) { stage_->advance(ms); }
  // The app ends normally (every host, after the app has left the front): what the save store holds
  // reaches the device. A store that never held anything leaves no file behind. False when the device
  // refused the write.
  bool flushStore();

 private:
  std::unique_ptr<MyVar> my_;
  // Declared before the stage, so that the parts outlive every clip.
  std::unique_ptr<Context> context_;
  Inventory* inventory_ = nullptr;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Game> game_;
};

// The game's symbol library, parsed once from the embedded authoring data. Exits with a message naming
// the faulty symbol when the data does not validate.
const SymbolLibrary& gameLibrary();
// The same library without exiting, from any thread: nullptr, with the message, when it does not validate.
const SymbolLibrary* tryGameLibrary(std::string* error);

}  // namespace er
