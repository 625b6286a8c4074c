#pragma once
// Sounds made from short recipes instead of recorded files: one or more voices, each a sequence of notes
// with one waveform and envelope, mixed to 16-bit signed stereo PCM.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace er {

constexpr int kSampleRate = 44100;
constexpr int kSynthChannels = 2;

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
  double frequency = 0;  // Hz; 0 is a rest
  double beats = 1;      // at the recipe's tempo
};

// Each note rises linearly to full level over `attack` seconds, falls linearly to `sustain` over the next
// `decay` seconds and holds there until the note ends.
struct Voice {
  Wave wave = Wave::Sine;
  double volume = 0.5;  // 0..1 of full scale
  double attack = 0.005, decay = 0.25, sustain = 0;
  double pan = 0;  // -1 left .. 1 right
  std::vector<Note> notes;
};

struct SoundRecipe {
  double tempo = 60;  // beats per minute: at 60 a beat lasts one second
  std::vector<Voice> voices;
};

using SoundRecipes = std::map<std::string, SoundRecipe>;

// Every note starts and ends at silence (its first and last few milliseconds are faded), so notes join
// without a click and a whole sound can loop back on itself seamlessly.
constexpr double kNoteEdgeSeconds = 0.004;

// Length in sample frames (one frame = one sample per channel): the longest voice; shorter voices end in
// silence.
size_t recipeFrames(const SoundRecipe& recipe);

// Interleaved left/right samples, recipeFrames() * kSynthChannels of them. The same recipe always gives
// the same samples (noise included).
std::vector<int16_t> synthesize(const SoundRecipe& recipe);

// The same samples made a stretch at a time, as they are wanted: a player that streams a sound holds its
// place in the recipe, not the whole sound. The recipe must outlive the stream.
class SynthStream {
 public:
  explicit SynthStream(const SoundRecipe& recipe);
  ~SynthStream();
  SynthStream(const SynthStream&) = delete;
  SynthStream& operator=(const SynthStream&) = delete;

  size_t frames() const { return frames_; }
  // Writes the next frames (kSynthChannels samples each), no more than are left, into out; how many.
  size_t read(int16_t* out, size_t frames);
  // Back to the first frame, as if made anew.
  void rewind();

 private:
  class Voices;
  const SoundRecipe& recipe_;
  size_t frames_, at_ = 0;
  std::unique_ptr<Voices> voices_;
};

}  // namespace er
