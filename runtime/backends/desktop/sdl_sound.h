#pragma once
// Sound over SDL2_mixer: every recipe is synthesized once at start-up and played from memory.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/sound.h"
#include "runtime/synth.h"

namespace er {

class SdlSound : public Sound {
 public:
  // Opens the audio device at 44100 Hz stereo and synthesizes the recipes. Without a device the names
  // are still known and play silently; the failure is logged once.
  explicit SdlSound(const SoundRecipes& recipes);
  // Parses the recipes first; a document that does not parse is logged and the game runs silent.
  explicit SdlSound(const std::string& recipesText);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // loops > 1 plays until stopAll (the game's "for ever"); otherwise once.
  bool play(const std::string& name, int loops = 1) override;
  void stopAll() override;

  bool audible() const { return open_; }

 private:
  struct Asset {
    std::vector<int16_t> pcm;  // owned here: Mix_QuickLoad_RAW does not copy
    Mix_Chunk* chunk = nullptr;
  };
  void load(const SoundRecipes& recipes);

  bool open_ = false;
  std::map<std::string, Asset> assets_;
};

}  // namespace er
