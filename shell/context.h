#pragma once
// What a behaviour is handed when it is built, as an engine hands its update context down its calls:
// the state record, the input gate and the parts of the game (screens, navigation, clocks, sounds, menu,
// connectivity, lifecycle, checkpoints, the levels the back key closes, veils, wobbles, play by keys), with
// the strip and the outside services as the shell knows them. One per running app, made by the assembly
// before the stage starts, so that the root's own first children are handed it too; it outlives every clip.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "shell/app_lifecycle.h"
#include "shell/checkpoints.h"
#include "shell/clocks.h"
#include "shell/connectivity.h"
#include "shell/game.h"
#include "shell/key_play.h"
#include "shell/menu.h"
#include "shell/narration.h"
#include "shell/navigation.h"
#include "shell/outside_services.h"
#include "shell/screens.h"
#include "shell/shakes.h"
#include "shell/sounds.h"
#include "shell/strip_calls.h"
#include "shell/top_level.h"
#include "shell/transitions.h"
#include "state/run_fields.h"

namespace er {

class Context {
 public:
  explicit Context(Game& game);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Game& game() const { return game_; }
  Stage& stage() const { return game_.stage; }
  MyVar& my() const { return game_.my; }
  // The run fields, which the root's document class holds: only once the root exists, so only from a
  // script or a handler, never from a behaviour's constructor.
  RunFields& fields() const;
  Clip& root() const { return game_.stage.root(); }
  Clip& child(const char* name) const { return root().get(name); }

  // --- the input gate: the root's two switches; a single pair, not a counter: the last call wins ---
  void EnabledFunc() const { root().mouseEnabled = root().mouseChildren = true; }
  void DisabledFunc() const { root().mouseEnabled = root().mouseChildren = false; }
  bool gateOpen() const { return root().mouseEnabled && root().mouseChildren; }

  // --- the parts ---
  Screens& screens() { return screens_; }
  Navigation& navigation() { return navigation_; }
  Clocks& clocks() { return clocks_; }
  Sounds& sounds() { return sounds_; }
  Menu& menu() { return menu_; }
  Connectivity& connectivity() { return connectivity_; }
  AppLifecycle& appLifecycle() { return appLifecycle_; }
  Checkpoints& checkpoints() { return checkpoints_; }
  // The levels the back key closes one at a time (the assembly lists them).
  TopLevels& topLevels() { return topLevels_; }
  Transitions& transitions() { return transitions_; }
  Shakes& shakes() { return shakes_; }
  // What the game says aloud and mirrors for screen readers.
  Narration& narration() { return narration_; }
  // Play by keys: the focus, its ring, and the hook told each newly focused thing.
  KeyPlay& keys() { return keys_; }
  // The inventory as the shell calls it.
  StripCalls& strip() { return *strip_; }
  OutsideServices& services() { return *services_; }

  // The assembly gives the context the inventory strip and the outside services right after making it,
  // before the stage starts.
  void holdStrip(std::unique_ptr<StripCalls> strip) { strip_ = std::move(strip); }
  void holdServices(std::unique_ptr<OutsideServices> services) { services_ = std::move(services); }

  // A run field, else one of the outside services' root fields; none for another name.
  std::optional<Value> readField(std::string_view name) const {
    if (auto v = fields().get(name)) return v;
    return services_ ? services_->field(name) : std::nullopt;
  }

  void playSound(const std::string& name) { sounds_.playSound(name); }

 private:
  Game& game_;
  Screens screens_{*this};
  Navigation navigation_{*this};
  Clocks clocks_{*this};
  Sounds sounds_{*this};
  Menu menu_{*this};
  Connectivity connectivity_{*this};
  AppLifecycle appLifecycle_{*this};
  Checkpoints checkpoints_{*this};
  TopLevels topLevels_;
  Transitions transitions_{*this};
  Shakes shakes_{*this};
  Narration narration_{*this};
  KeyPlay keys_{*this};
  std::unique_ptr<StripCalls> strip_;
  std::unique_ptr<OutsideServices> services_;
};

}  // namespace er
