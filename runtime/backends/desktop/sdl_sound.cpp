/*
 * Synthesizes named sounds on a worker thread and plays them through an SDL audio callback. load()
 * registers the names, starts the worker, then opens the device; the worker publishes its samples
 * under mutex_, which play(), stopAll() and the callback also take.
 */
#include "runtime/backends/desktop/sdl_sound.h"

#include <iostream>

#include "runtime/backends/desktop/alsa_quiet.h"
#include "runtime/backends/message_name.h"
#include "runtime/sound_recipes.h"

namespace er {
namespace {

// Small enough that a tap's sound follows the tap at once, large enough not to starve on a busy frame.
constexpr int kChunkFrames = 1024;

}  // namespace

// On a parse failure neither the worker nor the device is started and assets_ stays empty, so
// play() returns false for every name.
SdlSound::SdlSound(const std::string& recipesText) {
  std::string error;
  auto recipes = parseSoundRecipes(recipesText, &error);
  if (!recipes) {
    std::cerr << messagePrefix() << error << "; the game runs without sound\n";
    ready_ = true;
    return;
  }
  load(*recipes, synthesize);
}

SdlSound::SdlSound(const SoundRecipes& recipes, Synthesizer synth) { load(recipes, std::move(synth)); }

void SdlSound::load(const SoundRecipes& recipes, Synthesizer synth) {
  // Null entries go in before the worker starts, so play() can tell a known name from an unknown
  // one during synthesis.
  for (auto& [name, recipe] : recipes) assets_[name];
  // The recipes are captured by copy, since the caller's may be gone before the thread ends.
  worker_ = std::thread([this, recipes, synth = std::move(synth)] {
    std::map<std::string, PcmMixer::Pcm> made;
    for (auto& [name, recipe] : recipes)
      made[name] = std::make_shared<const std::vector<int16_t>>(synth(recipe));
    // Locked only after the slow synthesis, so the audio callback is not held up by it.
    std::lock_guard lock(mutex_);
    for (auto& [name, pcm] : made) assets_[name] = std::move(pcm);
    ready_ = true;
    if (!pendingTune_.empty()) mixer_.play(pendingTune_, assets_[pendingTune_], true);
    pendingTune_.clear();
  });

  quietAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << messagePrefix() << "no audio (" << SDL_GetError() << "); the game runs without sound\n";
    return;
  }
  // No format changes allowed: SDL converts for the device, so the mixer's samples always match.
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = kSynthChannels;
  want.samples = kChunkFrames;
  want.callback = &SdlSound::fill;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    std::cerr << messagePrefix() << "cannot open the audio device (" << SDL_GetError()
              << "); the game runs without sound\n";
    // Undone here because the destructor returns early when device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
  // The worker uses the members, so it is joined before they go. The device is then closed without
  // holding mutex_, which a last callback may still need.
  waitUntilReady();
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // returns after the last callback
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::fill(void* self, Uint8* stream, int bytes) {
  auto* sound = static_cast<SdlSound*>(self);
  std::lock_guard lock(sound->mutex_);
  // Bytes to frames: 4096 bytes / (2 bytes * 2 channels) = 1024 frames.
  sound->mixer_.mix(reinterpret_cast<int16_t*>(stream),
                    static_cast<size_t>(bytes) / (sizeof(int16_t) * kSynthChannels));
}

void SdlSound::waitUntilReady() {
  if (worker_.joinable()) worker_.join();
}

bool SdlSound::play(const std::string& name, int loops) {
  std::lock_guard lock(mutex_);
  auto it = assets_.find(name);
  if (it == assets_.end()) return false;
  bool loop = loops > 1;
  if (!ready_) {
    if (loop) pendingTune_ = name;
    return true;
  }
  // The mixer's own result is ignored: true means the name is known, even if the sound was
  // dropped.
  mixer_.play(name, it->second, loop);
  return true;
}

void SdlSound::stopAll() {
  std::lock_guard lock(mutex_);
  // Otherwise a tune asked for during synthesis would still start afterwards.
  pendingTune_.clear();
  mixer_.stopAll();
}

std::vector<std::string> SdlSound::playing() {
  std::lock_guard lock(mutex_);
  return mixer_.playing();
}

std::vector<int16_t> SdlSound::samples(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto it = assets_.find(name);
  return it != assets_.end() && it->second ? *it->second : std::vector<int16_t>{};
}

}  // namespace er
