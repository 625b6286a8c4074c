#pragma once
// Effects and the looping tune, as the mute switches (run fields of the root) allow.
#include <string>

namespace er {

class Context;

class Sounds {
 public:
  explicit Sounds(Context& context) : ctx_(context) {}

  // An effect, unless effects are muted.
  void playSound(const std::string& name);
  void stopAllSounds();
  void startTune();  // bgSndObj from 0, looping for ever
  // The tune again after a hold (background, notice, hint), when a game runs and music is not muted.
  void soundFun_new();
  void BgonFun();

 private:
  Context& ctx_;
};

}  // namespace er
