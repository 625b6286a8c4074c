#pragma once
// One of each in-memory double, assembled into the Platform the game runs on. Tests and the headless
// driver reach the doubles through the public members.
#include "runtime/backends/memory/memory_lifecycle.h"
#include "runtime/backends/memory/memory_network.h"
#include "runtime/backends/memory/memory_services.h"
#include "runtime/backends/memory/memory_sound.h"
#include "runtime/backends/memory/memory_speech.h"
#include "runtime/backends/memory/memory_store.h"
#include "runtime/backends/memory/service_log.h"
#include "runtime/platform.h"

namespace er {

struct MemoryPlatform {
  // `stores` replaces the in-memory stores (the driver passes the file store); it must outlive this.
  explicit MemoryPlatform(StoreProvider* stores = nullptr) : stores_(stores ? stores : &memoryStores) {}
  MemoryPlatform(const MemoryPlatform&) = delete;
  MemoryPlatform& operator=(const MemoryPlatform&) = delete;

  Platform platform() {
    return Platform{sound, *stores_, network, lifecycle, adService, video, rating, web, trace, speech};
  }
  // The provider the game uses: memoryStores unless another was passed in.
  StoreProvider& stores() { return *stores_; }
  // Forgets the sounds, addresses, service calls, trace lines and spoken lines recorded so far.
  void clearLogs() {
    sound.clearLog();
    web.clearAddresses();
    serviceLog.clear();
    trace.clear();
    speech.clearLog();
  }
  // The events the service doubles queued so far, delivered as outside services would between frames.
  // Returns how many were delivered.
  int deliverServiceEvents() {
    return adService.deliverPending() + video.deliverPending() + rating.deliverPending();
  }

  ServiceLog serviceLog;
  MemorySound sound;
  MemoryStoreProvider memoryStores;
  MemoryNetwork network;
  MemoryLifecycle lifecycle;
  MemoryAdService adService{serviceLog};
  MemoryVideoAdService video{serviceLog};
  MemoryRatingService rating{serviceLog};
  MemoryWebOpener web{serviceLog};
  MemoryTrace trace;
  MemorySpeech speech;

 private:
  StoreProvider* stores_;
};

}  // namespace er
