#pragma once
// One of each desktop backend, assembled into the Platform the game runs on.
#include <string>
#include <vector>

#include "runtime/backends/desktop/alsa_sound.h"
#include "runtime/backends/desktop/desktop_lifecycle.h"
#include "runtime/backends/desktop/desktop_web.h"
#include "runtime/backends/desktop/linux_network.h"
#include "runtime/backends/desktop/speechd_speech.h"
#include "runtime/backends/unsupported_services.h"
#include "runtime/platform.h"

namespace er {

struct DesktopPlatform {
  // `stores` must outlive this. `soundRecipes` is the recipes document; `webAddresses` the addresses the
  // web opener may open; `speechClient` the name the game goes by with the speech service.
  DesktopPlatform(StoreProvider& stores, const std::string& soundRecipes,
                  std::vector<std::string> webAddresses, std::string speechClient)
      : stores(stores), sound(soundRecipes), web(std::move(webAddresses)), speech(std::move(speechClient)) {}
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  Platform platform() {
    return Platform{sound, stores, network, lifecycle, adService, video, rating, web, trace, speech};
  }

  StoreProvider& stores;
  AlsaSound sound;
  LinuxNetwork network;
  DesktopLifecycle lifecycle;
  UnsupportedAdService adService;
  UnsupportedVideoAdService video;
  UnsupportedRatingService rating;
  SilentTrace trace;
  DesktopWebOpener web;
  SpeechdSpeech speech;
};

}  // namespace er
