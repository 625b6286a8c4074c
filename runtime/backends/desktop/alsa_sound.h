#pragma once
// Sound through ALSA and a small mixer. The ALSA library is loaded (dlopen) and its device opened only
// when the game first plays a sound, on a thread of its own that then feeds the device from the mixer;
// without the library or a device that opens, one line says so and the game plays on silently. The
// recipes are kept and each sound is made from its recipe as it plays (the mixer's streamed voices), so
// no sound's samples are held for its length and the first frame waits for none.
//
// The device: $ER_AUDIO_DEVICE, else $AUDIODEV, else ALSA's "default"; ER_AUDIO_DEVICE=none opens
// none at all and says nothing (a virtual display's figures, the window's tests).
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/backends/desktop/pcm_mixer.h"
#include "runtime/sound.h"
#include "runtime/synth.h"

namespace er {

class AlsaSound : public Sound {
 public:
  // The device, 16-bit stereo at kSampleRate, is opened at the first sound played. Without a device the
  // names are still known and play silently; the failure is logged once.
  explicit AlsaSound(const SoundRecipes& recipes);
  // Parses the recipes first; a document that does not parse is logged and the game runs silent.
  explicit AlsaSound(const std::string& recipesText);
  ~AlsaSound() override;
  AlsaSound(const AlsaSound&) = delete;
  AlsaSound& operator=(const AlsaSound&) = delete;

  // loops > 1 plays until stopAll (the game's "for ever"); otherwise once.
  bool play(const std::string& name, int loops = 1) override;
  void stopAll() override;

  // The device the environment names ("none": no device).
  static std::string deviceName();
  // Whether the device was tried (a sound was played, and a device is named).
  bool deviceTried();
  // Waits for the device's opening if it was tried; true when it opened and is being fed.
  bool audible();
  // The names of the sounds running in the mixer, oldest first.
  std::vector<std::string> playing();
  // The samples a sound is made of (synthesized now); empty for an unknown name.
  std::vector<int16_t> samples(const std::string& name);

 private:
  void load(const SoundRecipes& recipes);
  // Called with mutex_ held: starts the device's thread the first time.
  void startDevice();
  void runDevice(std::string name);

  std::mutex mutex_;  // the mixer: the device's thread mixes too
  PcmMixer mixer_;
  std::map<std::string, PcmMixer::Recipe> recipes_;

  enum class Device { Untried, None, Opening, Open, Failed };  // None: asked for none
  std::mutex deviceMutex_;
  std::condition_variable deviceChanged_;
  Device device_ = Device::Untried;
  std::atomic<bool> stop_{false};
  std::thread feeder_;
};

}  // namespace er
