#pragma once
// The document class on the root: it holds the run fields (which the save stores and the driver reads as
// `Ads.FIELD`) and the parts of the game that every clip reaches through the root, one job each. Its
// fifteen frame scripts are the screens of the game. The inventory strip and the outside services live
// above the shell; the assembly in app/ hands them to the root, which knows them by their interfaces.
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

class Inventory;

class Ads : public Behaviour, public RunFields {
 public:
  Ads(Clip& root, Game& game);

  Clip& root() const { return root_; }
  Game& game() const { return game_; }
  MyVar& my() const { return game_.my; }
  Clip& child(const char* name) const { return root_.get(name); }
  Inventory& inventory() { return *inventory_; }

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

  // The assembly gives the root its inventory strip and its outside services right after constructing
  // it, before frame 1 runs. A template so that the shell needs the strip's type only by name.
  template <class Strip>
  void holdInventory(std::unique_ptr<Strip> strip) {
    inventory_ = strip.get();
    strip_ = std::move(strip);
  }
  void holdServices(std::unique_ptr<OutsideServices> services) { services_ = std::move(services); }

  // --- the input gate: the root's two switches ---
  void EnabledFunc();
  void DisabledFunc();
  // A run field, else one of the outside services' root fields; none for another name.
  std::optional<Value> readField(std::string_view name) const {
    if (auto v = get(name)) return v;
    return services_ ? services_->field(name) : std::nullopt;
  }

  bool gateOpen() const { return root_.mouseEnabled && root_.mouseChildren; }

  // --- what clips call on the root by name ---
  void playSound(const std::string& name) { sounds_.playSound(name); }
  void allremovedfuns() { screens_.allremovedfuns(); }
  void Right_btnFun() { navigation_.Right_btnFun(); }

 private:
  Clip& root_;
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
  Inventory* inventory_ = nullptr;  // the same object as strip_, by its own type
  std::unique_ptr<OutsideServices> services_;
};

// The document class of a clip's stage.
Ads& adsOf(const Clip& clip);

}  // namespace er
