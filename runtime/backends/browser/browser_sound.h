#pragma once
// Sounds through Web Audio. Browsers start audio only from a player's gesture, so the AudioContext is
// made and resumed on the first touch, click or key (the host calls unlock() from those events); the
// recipes are synthesized then, once, into AudioBuffers. Until then play() is silent, except that the
// last tune asked to loop starts at the unlock, as if it had been playing all along.
#include <set>
#include <string>

#include "runtime/sound.h"
#include "runtime/synth.h"

namespace er {

class BrowserSound : public Sound {
 public:
  // `recipesText` is the recipes document; a bad one leaves the game silent, with a console line.
  explicit BrowserSound(const std::string& recipesText);

  // false for a name no recipe has; true otherwise, heard or not.
  bool play(const std::string& name, int loops = 1) override;
  void stopAll() override;

  // Call from inside a gesture's event handler; later calls only resume a suspended context.
  void unlock();
  bool unlocked() const { return unlocked_; }

 private:
  SoundRecipes recipes_;
  std::set<std::string> names_;
  std::string pendingTune_;  // asked to loop before the unlock
  bool unlocked_ = false;
};

}  // namespace er
