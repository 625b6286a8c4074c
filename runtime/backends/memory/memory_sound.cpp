/*
 * Logs plays of known assets and every stop, tracking the running tune apart from effects.
 */
#include "runtime/backends/memory/memory_sound.h"

#include <algorithm>

namespace er {

bool MemorySound::play(const std::string& name, int loops) {
  if (!knows(name)) return false;
  log_.push_back({SoundCall::Kind::Play, name, loops});
  // A second tune replaces the first without a stopAll; an effect leaves the tune's name in place.
  if (loops > 1) {
    music_ = name;
  } else {
    lastEffect_ = name;
    ++effectCount_;
  }
  return true;
}

void MemorySound::stopAll() {
  // Logged even when no tune is running.
  log_.push_back({SoundCall::Kind::StopAll, "", 0});
  music_.clear();
}

bool MemorySound::knows(const std::string& name) const {
  return std::find(assets_.begin(), assets_.end(), name) != assets_.end();
}

void MemorySound::clearLog() {
  log_.clear();
  lastEffect_.clear();
  effectCount_ = 0;
}

}  // namespace er
