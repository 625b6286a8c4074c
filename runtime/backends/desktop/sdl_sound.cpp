#include "runtime/backends/desktop/sdl_sound.h"

#include <SDL.h>

#include <iostream>

#include "runtime/sound_recipes.h"

namespace er {
namespace {

// Small enough that a tap's sound follows the tap at once, large enough not to starve on a busy frame.
constexpr int kChunkFrames = 1024;
// Effects overlap (a tap on an item that also opens a view); the tune takes one channel.
constexpr int kChannels = 16;

}  // namespace

SdlSound::SdlSound(const std::string& recipesText) {
  std::string error;
  auto recipes = parseSoundRecipes(recipesText, &error);
  if (!recipes) {
    std::cerr << "elevenrooms: " << error << "; the game runs without sound\n";
    return;
  }
  load(*recipes);
}

SdlSound::SdlSound(const SoundRecipes& recipes) { load(recipes); }

void SdlSound::load(const SoundRecipes& recipes) {
  for (auto& [name, recipe] : recipes) assets_[name];
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "elevenrooms: no audio (" << SDL_GetError() << "); the game runs without sound\n";
    return;
  }
  // No format changes allowed: SDL converts for the device, so the raw chunks below always match.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSynthChannels, kChunkFrames, nullptr, 0) != 0) {
    std::cerr << "elevenrooms: cannot open the audio device (" << Mix_GetError()
              << "); the game runs without sound\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  for (auto& [name, recipe] : recipes) {
    Asset& asset = assets_[name];
    asset.pcm = synthesize(recipe);
    if (asset.pcm.empty()) continue;
    asset.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(asset.pcm.data()),
                                    static_cast<Uint32>(asset.pcm.size() * sizeof(int16_t)));
    if (!asset.chunk)
      std::cerr << "elevenrooms: sound \"" << name << "\" cannot load: " << Mix_GetError() << "\n";
  }
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, asset] : assets_)
    if (asset.chunk) Mix_FreeChunk(asset.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::play(const std::string& name, int loops) {
  auto it = assets_.find(name);
  if (it == assets_.end()) return false;
  // Every channel busy drops this one sound; the game never depends on hearing it.
  if (it->second.chunk) Mix_PlayChannel(-1, it->second.chunk, loops > 1 ? -1 : 0);
  return true;
}

void SdlSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace er
