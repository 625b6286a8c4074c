#pragma once
// The host's platform with a recorder between it and the game: every event the host hands the game (the
// app leaving and returning to the front, keys, network changes, the outside services' answers) is
// written as the driver command that makes the scriptable doubles hand over the same, just before the
// game's handler runs. Calls from the game pass through untouched.
#include <memory>

#include "app/recorder/recorder.h"
#include "runtime/platform.h"

namespace er {

class RecordingPlatform {
 public:
  RecordingPlatform(const Platform& host, Recorder& recorder);
  ~RecordingPlatform();
  RecordingPlatform(const RecordingPlatform&) = delete;
  RecordingPlatform& operator=(const RecordingPlatform&) = delete;

  // The platform the game runs on; valid while this lives.
  const Platform& platform() const { return platform_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  Platform platform_;
};

}  // namespace er
