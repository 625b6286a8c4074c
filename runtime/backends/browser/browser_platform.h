#pragma once
// One of each browser backend, assembled into the Platform the game runs on.
#include <string>
#include <vector>

#include "runtime/backends/browser/browser_lifecycle.h"
#include "runtime/backends/browser/browser_network.h"
#include "runtime/backends/browser/browser_sound.h"
#include "runtime/backends/browser/browser_speech.h"
#include "runtime/backends/browser/browser_store.h"
#include "runtime/backends/browser/browser_web.h"
#include "runtime/backends/unsupported_services.h"
#include "runtime/platform.h"

namespace er {

struct BrowserPlatform {
  // `soundRecipes` is the recipes document; `webAddresses` the addresses the web opener may open;
  // `storagePrefix` starts the localStorage item of every store.
  BrowserPlatform(const std::string& soundRecipes, std::vector<std::string> webAddresses,
                  std::string storagePrefix)
      : stores(std::move(storagePrefix)), sound(soundRecipes), web(std::move(webAddresses)) {}
  BrowserPlatform(const BrowserPlatform&) = delete;
  BrowserPlatform& operator=(const BrowserPlatform&) = delete;

  Platform platform() {
    return Platform{sound, stores, network, lifecycle, adService, video, rating, web, trace, speech};
  }

  BrowserStoreProvider stores;
  BrowserSound sound;
  BrowserNetwork network;
  BrowserLifecycle lifecycle;
  UnsupportedAdService adService;
  UnsupportedVideoAdService video;
  UnsupportedRatingService rating;
  SilentTrace trace;
  BrowserWebOpener web;
  BrowserSpeech speech;
};

}  // namespace er
