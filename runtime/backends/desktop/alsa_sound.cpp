#include "runtime/backends/desktop/alsa_sound.h"

#include <dlfcn.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "runtime/backends/message_name.h"
#include "runtime/sound_recipes.h"

namespace er {
namespace {

// Small enough that a tap's sound follows the tap at once, large enough not to starve on a busy frame.
constexpr int kChunkFrames = 1024;
// The device's buffer: two chunks.
constexpr unsigned kLatencyUs = 2u * kChunkFrames * 1000000u / kSampleRate;

// The few calls of ALSA's PCM interface the game makes, looked up in the library once it is loaded
// (declared here from ALSA's documented interface; the library's headers are not needed to build).
struct Alsa {
  // Values of ALSA's documented enumerations.
  static constexpr int kStreamPlayback = 0;  // SND_PCM_STREAM_PLAYBACK
  static constexpr int kFormatS16 = std::endian::native == std::endian::big ? 3 : 2;  // SND_PCM_FORMAT_S16
  static constexpr int kAccessInterleaved = 3;  // SND_PCM_ACCESS_RW_INTERLEAVED

  using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                ...);
  int (*open)(void** pcm, const char* name, int stream, int mode);
  int (*setParams)(void* pcm, int format, int access, unsigned channels, unsigned rate, int softResample,
                   unsigned latencyUs);
  long (*writei)(void* pcm, const void* buffer, unsigned long frames);
  int (*recover)(void* pcm, int err, int silent);
  int (*close)(void* pcm);
  const char* (*strerror)(int err);
  int (*setErrorHandler)(ErrorHandler handler);
};

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The library, loaded once and kept for the process's life; null (with the reason) when it is missing.
const Alsa* loadAlsa(std::string* why) {
  static Alsa alsa{};
  static std::string failure;
  static bool loaded = [] {
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      failure = "libasound.so.2 cannot be loaded";
      return false;
    }
    auto sym = [lib](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      return fn != nullptr;
    };
    if (!sym(alsa.open, "snd_pcm_open") || !sym(alsa.setParams, "snd_pcm_set_params") ||
        !sym(alsa.writei, "snd_pcm_writei") || !sym(alsa.recover, "snd_pcm_recover") ||
        !sym(alsa.close, "snd_pcm_close") || !sym(alsa.strerror, "snd_strerror") ||
        !sym(alsa.setErrorHandler, "snd_lib_error_set_handler")) {
      failure = "libasound.so.2 lacks the PCM calls";
      return false;
    }
    // ALSA prints lines of its own on standard error when it finds no card; the game says it in one.
    alsa.setErrorHandler(&dropAlsaError);
    return true;
  }();
  if (!loaded && why) *why = failure;
  return loaded ? &alsa : nullptr;
}

}  // namespace

std::string AlsaSound::deviceName() {
  for (const char* var : {"ER_AUDIO_DEVICE", "AUDIODEV"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "default";
}

AlsaSound::AlsaSound(const std::string& recipesText) {
  std::string error;
  auto recipes = parseSoundRecipes(recipesText, &error);
  if (!recipes) {
    std::cerr << messagePrefix() << error << "; the game runs without sound\n";
    return;
  }
  load(*recipes);
}

AlsaSound::AlsaSound(const SoundRecipes& recipes) { load(recipes); }

void AlsaSound::load(const SoundRecipes& recipes) {
  for (auto& [name, recipe] : recipes) recipes_[name] = std::make_shared<const SoundRecipe>(recipe);
}

AlsaSound::~AlsaSound() {
  stop_ = true;
  if (feeder_.joinable()) feeder_.join();  // ends after the chunk it is writing
}

void AlsaSound::startDevice() {
  std::lock_guard lock(deviceMutex_);
  if (device_ != Device::Untried) return;
  std::string name = deviceName();
  if (name == "none") {
    device_ = Device::None;
    return;
  }
  device_ = Device::Opening;
  feeder_ = std::thread([this, name] { runDevice(name); });
}

void AlsaSound::runDevice(std::string name) {
  auto settle = [this](Device state) {
    {
      std::lock_guard lock(deviceMutex_);
      device_ = state;
    }
    deviceChanged_.notify_all();
  };
  std::string why;
  const Alsa* alsa = loadAlsa(&why);
  if (!alsa) {
    std::cerr << messagePrefix() << "no sound (" << why << "); the game runs without sound\n";
    return settle(Device::Failed);
  }
  void* pcm = nullptr;
  int err = alsa->open(&pcm, name.c_str(), Alsa::kStreamPlayback, 0);
  if (err >= 0) {
    err = alsa->setParams(pcm, Alsa::kFormatS16, Alsa::kAccessInterleaved, kSynthChannels, kSampleRate, 1,
                          kLatencyUs);
    if (err < 0) alsa->close(pcm);
  }
  if (err < 0) {
    std::cerr << messagePrefix() << "cannot open the sound device " << name << " (" << alsa->strerror(err)
              << "); the game runs without sound\n";
    return settle(Device::Failed);
  }
  settle(Device::Open);
  std::vector<int16_t> chunk(size_t(kChunkFrames) * kSynthChannels);
  while (!stop_) {
    {
      std::lock_guard lock(mutex_);
      mixer_.mix(chunk.data(), kChunkFrames);
    }
    const int16_t* at = chunk.data();
    long left = kChunkFrames;
    while (left > 0 && !stop_) {
      long wrote = alsa->writei(pcm, at, static_cast<unsigned long>(left));
      if (wrote == -EAGAIN) continue;
      if (wrote < 0) {
        // An underrun or a suspend is recovered from; anything else ends the sound, once said.
        if (int lost = alsa->recover(pcm, int(wrote), 1); lost < 0) {
          std::cerr << messagePrefix() << "the sound device " << name << " failed (" << alsa->strerror(lost)
                    << "); the game runs on without sound\n";
          alsa->close(pcm);
          return settle(Device::Failed);
        }
        continue;
      }
      at += wrote * kSynthChannels;
      left -= wrote;
    }
  }
  alsa->close(pcm);
}

bool AlsaSound::deviceTried() {
  std::lock_guard lock(deviceMutex_);
  return device_ != Device::Untried && device_ != Device::None;
}

bool AlsaSound::audible() {
  std::unique_lock lock(deviceMutex_);
  deviceChanged_.wait(lock, [this] { return device_ != Device::Opening; });
  return device_ == Device::Open;
}

bool AlsaSound::play(const std::string& name, int loops) {
  std::lock_guard lock(mutex_);
  auto it = recipes_.find(name);
  if (it == recipes_.end()) return false;
  startDevice();
  mixer_.playRecipe(name, it->second, loops > 1);
  return true;
}

void AlsaSound::stopAll() {
  std::lock_guard lock(mutex_);
  mixer_.stopAll();
}

std::vector<std::string> AlsaSound::playing() {
  std::lock_guard lock(mutex_);
  return mixer_.playing();
}

std::vector<int16_t> AlsaSound::samples(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto it = recipes_.find(name);
  return it != recipes_.end() ? synthesize(*it->second) : std::vector<int16_t>{};
}

}  // namespace er
