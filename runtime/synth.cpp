#include "runtime/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace er {
namespace {

// Note boundaries are placed from the running beat count, so rounding never accumulates along a voice.
size_t frameAt(double beats, double tempo) {
  // At tempo 120 one beat is 0.5 s, or 22050 frames.
  return static_cast<size_t>(std::lround(beats * 60.0 / tempo * kSampleRate));
}

double voiceBeats(const Voice& v) {
  double beats = 0;
  for (const Note& n : v.notes) beats += n.beats;
  return beats;
}

// A small deterministic generator: the same recipe must give the same samples on every run and host.
class Noise {
 public:
  double next() {
    // These shifts never turn a nonzero state into zero, where the generator would stick, so the
    // seed must not be 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_ = 0x9e3779b9u;
};

// One period of the wave at phase 0..1, starting at 0 and rising (except noise).
double waveAt(Wave wave, double phase, Noise& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle:
      if (phase < 0.25) return 4 * phase;
      if (phase < 0.75) return 2 - 4 * phase;
      return 4 * phase - 4;
    case Wave::Noise:
      return noise.next();
  }
  return 0;
}

// With sustain 0.5 and decay 0.2, the level 0.1 s after the attack is 0.75. An attack or decay of
// 0 fails its test and is never divided by.
double envelopeAt(const Voice& v, double t) {
  if (t < v.attack) return t / v.attack;
  t -= v.attack;
  if (t < v.decay) return 1 - (1 - v.sustain) * (t / v.decay);
  return v.sustain;
}

// A raised-cosine fade over the first and last edge samples of a note.
double edgeAt(size_t i, size_t length, size_t edge) {
  size_t fromEnd = length - 1 - i;
  size_t d = std::min(i, fromEnd);
  if (d >= edge) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(d) / static_cast<double>(edge));
}

// A voice played forward a stretch at a time: where it is in its notes, and the wave's running phase and
// noise, so that each stretch goes on exactly where the last one stopped.
class VoiceCursor {
 public:
  VoiceCursor(const Voice& v, double tempo)
      : v_(v),
        tempo_(tempo),
        gainLeft_(v.volume * std::min(1.0, 1 - v.pan)),
        gainRight_(v.volume * std::min(1.0, 1 + v.pan)) {
    enterNote();
  }

  // Adds the voice's samples for frames [from, from + left.size()) to left and right.
  void addTo(size_t from, std::vector<double>& left, std::vector<double>& right) {
    size_t to = from + left.size();
    while (note_ < v_.notes.size() && begin_ < to) {
      const Note& n = v_.notes[note_];
      size_t length = end_ - begin_;
      if (n.frequency <= 0 || end_ <= begin_) {
        nextNote();
        continue;
      }
      for (; i_ < length && begin_ + i_ < to; ++i_) {
        double s = waveAt(v_.wave, phase_, noise_) * envelopeAt(v_, static_cast<double>(i_) / kSampleRate) *
                   edgeAt(i_, length, edge_);
        left[begin_ + i_ - from] += s * gainLeft_;
        right[begin_ + i_ - from] += s * gainRight_;
        phase_ += step_;
        phase_ -= std::floor(phase_);
      }
      if (i_ < length) return;
      nextNote();
    }
  }

 private:
  void enterNote() {
    if (note_ >= v_.notes.size()) return;
    const Note& n = v_.notes[note_];
    begin_ = frameAt(beats_, tempo_), end_ = frameAt(beats_ + n.beats, tempo_);
    size_t length = end_ > begin_ ? end_ - begin_ : 0;
    edge_ = std::max<size_t>(1, std::min<size_t>(std::lround(kNoteEdgeSeconds * kSampleRate), length / 4));
    step_ = n.frequency / kSampleRate, phase_ = 0, i_ = 0;
  }
  void nextNote() {
    beats_ += v_.notes[note_].beats;
    ++note_;
    enterNote();
  }

  const Voice& v_;
  double tempo_, gainLeft_, gainRight_;
  Noise noise_;  // one generator along the whole voice
  double beats_ = 0;
  size_t note_ = 0, begin_ = 0, end_ = 0, edge_ = 1, i_ = 0;
  double step_ = 0, phase_ = 0;
};

// Voices may add up past full scale; clamping keeps 1.5 at 32767 rather than wrapping round.
int16_t toSample(double s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767)); }

}  // namespace

size_t recipeFrames(const SoundRecipe& recipe) {
  size_t frames = 0;
  for (const Voice& v : recipe.voices) frames = std::max(frames, frameAt(voiceBeats(v), recipe.tempo));
  return frames;
}

// The voices at their place in the sound, and the sums of one stretch.
class SynthStream::Voices {
 public:
  explicit Voices(const SoundRecipe& recipe) {
    cursors.reserve(recipe.voices.size());
    for (const Voice& v : recipe.voices) cursors.emplace_back(v, recipe.tempo);
  }
  std::vector<VoiceCursor> cursors;
  std::vector<double> left, right;
};

SynthStream::SynthStream(const SoundRecipe& recipe)
    : recipe_(recipe), frames_(recipeFrames(recipe)), voices_(std::make_unique<Voices>(recipe)) {}

SynthStream::~SynthStream() = default;

void SynthStream::rewind() {
  at_ = 0;
  voices_ = std::make_unique<Voices>(recipe_);
}

// The voices are mixed a stretch at a time, each sample summed over the voices in their order: the same
// sums however the sound is cut into stretches, without a sum of every sample held beside the result.
size_t SynthStream::read(int16_t* out, size_t frames) {
  constexpr size_t kStretch = 4096;
  size_t made = 0;
  std::vector<double>& left = voices_->left;
  std::vector<double>& right = voices_->right;
  while (made < frames && at_ < frames_) {
    size_t n = std::min({kStretch, frames - made, frames_ - at_});
    left.assign(n, 0.0), right.assign(n, 0.0);
    for (VoiceCursor& v : voices_->cursors) v.addTo(at_, left, right);
    for (size_t i = 0; i < n; ++i) {
      out[2 * (made + i)] = toSample(left[i]);
      out[2 * (made + i) + 1] = toSample(right[i]);
    }
    made += n, at_ += n;
  }
  return made;
}

std::vector<int16_t> synthesize(const SoundRecipe& recipe) {
  SynthStream stream(recipe);
  std::vector<int16_t> pcm(stream.frames() * kSynthChannels);
  stream.read(pcm.data(), stream.frames());
  return pcm;
}

}  // namespace er
