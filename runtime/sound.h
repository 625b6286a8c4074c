#pragma once
// Playback of named sound assets. Hosts synthesize the assets; the game only names them.
#include <string>

namespace er {

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays the named asset once from the start, or `loops` times; returns false when no such asset exists.
  virtual bool play(const std::string& name, int loops = 1) = 0;
  // Silences every running sound, the tune included.
  virtual void stopAll() = 0;
};

}  // namespace er
