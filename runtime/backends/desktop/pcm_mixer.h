#pragma once
// The game's few mixing rules over synthesized PCM (interleaved 16-bit stereo): effects overlap, one
// looping tune runs at a time, everything can be stopped at once, and a mute silences the output while the
// sounds run on. Not thread-safe: the owner locks around it and the audio thread's mix().
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/synth.h"

namespace er {

class PcmMixer {
 public:
  using Pcm = std::shared_ptr<const std::vector<int16_t>>;
  using Recipe = std::shared_ptr<const SoundRecipe>;
  // Sounds at once, the tune included; one more is dropped (the game never depends on hearing it).
  static constexpr size_t kVoices = 16;

  // Starts the sound from its beginning; a looping one replaces the running tune. False when dropped.
  bool play(const std::string& name, Pcm pcm, bool loop);
  // The same for a sound made from its recipe while it plays (synthesize()'s very samples): nothing of
  // it is held but its place, so a long tune costs no memory for its length.
  bool playRecipe(const std::string& name, Recipe recipe, bool loop);
  void stopAll() { voices_.clear(); }
  void setMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

  // Writes `frames` frames into out (2 samples each): the sum of every running sound, clipped, and
  // moves them on; finished effects end, the tune wraps around.
  void mix(int16_t* out, size_t frames);

  // The names of the running sounds, oldest first.
  std::vector<std::string> playing() const;

 private:
  struct Voice {
    std::string name;
    Pcm pcm;                              // the samples, or
    Recipe recipe;                        // the recipe they are made from
    std::unique_ptr<SynthStream> stream;  // as they play
    size_t at = 0;                        // next sample
    bool loop = false;

    size_t size() const { return pcm ? pcm->size() : stream->frames() * kSynthChannels; }
  };
  bool add(Voice voice);
  std::vector<Voice> voices_;
  std::vector<int32_t> sum_;
  std::vector<int16_t> made_;  // a streamed voice's samples for one mix
  bool muted_ = false;
};

}  // namespace er
