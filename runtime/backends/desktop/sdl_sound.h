#pragma once
// Sound through SDL's own audio device and a small mixer. The recipes are synthesized on a worker
// thread, so the first frame does not wait for them; until a sound's samples are ready an effect asked
// for is skipped, and the last tune asked to loop starts when they are, as if it had been playing.
#include <SDL.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/backends/desktop/pcm_mixer.h"
#include "runtime/sound.h"
#include "runtime/synth.h"

namespace er {

class SdlSound : public Sound {
 public:
  using Synthesizer = std::function<std::vector<int16_t>(const SoundRecipe&)>;

  // Opens the audio device at 44100 Hz stereo and starts synthesizing the recipes (with `synth`, which
  // tests may hold back). Without a device the names are still known and play silently; the failure is
  // logged once.
  explicit SdlSound(const SoundRecipes& recipes, Synthesizer synth = synthesize);
  // Parses the recipes first; a document that does not parse is logged and the game runs silent.
  explicit SdlSound(const std::string& recipesText);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // loops > 1 plays until stopAll (the game's "for ever"); otherwise once.
  bool play(const std::string& name, int loops = 1) override;
  void stopAll() override;

  bool audible() const { return device_ != 0; }
  // Blocks until every recipe is synthesized (tests, and the end of the game).
  void waitUntilReady();
  // The names of the sounds running in the mixer, oldest first.
  std::vector<std::string> playing();
  // The samples of a sound once synthesized; empty before, or for an unknown name.
  std::vector<int16_t> samples(const std::string& name);

 private:
  void load(const SoundRecipes& recipes, Synthesizer synth);
  static void fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::mutex mutex_;  // the mixer, the samples, ready_ and pendingTune_: the audio thread mixes too
  PcmMixer mixer_;
  std::map<std::string, PcmMixer::Pcm> assets_;  // every name from the start; samples once ready
  bool ready_ = false;
  std::string pendingTune_;
  std::thread worker_;
};

}  // namespace er
