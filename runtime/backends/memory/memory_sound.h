#pragma once
// Sound that plays nothing and remembers what it was asked to play, for tests and the headless driver.
#include <string>
#include <vector>

#include "runtime/sound.h"

namespace er {

struct SoundCall {
  enum class Kind { Play, StopAll };
  Kind kind = Kind::Play;
  std::string name;  // empty for StopAll
  int loops = 0;     // 0 for StopAll
  friend bool operator==(const SoundCall&, const SoundCall&) = default;
};

class MemorySound : public Sound {
 public:
  // Knows no asset until it is told the names a game's sounds go by (the assembly reads them from the
  // same recipes the desktop host synthesizes).
  MemorySound() = default;
  explicit MemorySound(std::vector<std::string> assets) : assets_(std::move(assets)) {}
  void setAssets(std::vector<std::string> assets) { assets_ = std::move(assets); }

  // An unknown name returns false and leaves no trace. loops <= 1 is an effect, more is a tune.
  bool play(const std::string& name, int loops = 1) override;
  void stopAll() override;

  bool knows(const std::string& name) const;
  // Every play and stopAll since construction or clearLog(), in order.
  const std::vector<SoundCall>& log() const { return log_; }
  // The last effect played since construction or clearLog(); "" when none.
  const std::string& lastEffect() const { return lastEffect_; }
  int effectCount() const { return effectCount_; }
  // A tune runs from a play with loops > 1 until the next stopAll.
  bool musicPlaying() const { return !music_.empty(); }
  const std::string& music() const { return music_; }
  // Forgets the log, the last effect and the count; a running tune keeps running.
  void clearLog();

 private:
  std::vector<std::string> assets_;
  std::vector<SoundCall> log_;
  std::string lastEffect_;
  int effectCount_ = 0;
  std::string music_;
};

}  // namespace er
