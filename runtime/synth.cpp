/*
 * Renders a sound recipe to PCM by summing its voices into two floating-point channels and
 * converting the sums to 16-bit samples at the end. recipeFrames() sizes the buffers, and
 * addVoice() then writes each note at a position derived from the same beat sums. Every sample is
 * the product of wave, envelope, edge fade and channel gain.
 */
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

void addVoice(const Voice& v, double tempo, std::vector<double>& left, std::vector<double>& right) {
  // Panning only lowers the far side: pan 0.5 halves the left and leaves the right at full volume.
  double gainLeft = v.volume * std::min(1.0, 1 - v.pan), gainRight = v.volume * std::min(1.0, 1 + v.pan);
  Noise noise;
  double beats = 0;
  for (const Note& n : v.notes) {
    size_t begin = frameAt(beats, tempo), end = frameAt(beats + n.beats, tempo);
    beats += n.beats;
    // A rest is skipped after its beats are counted, so later notes keep their place.
    if (n.frequency <= 0 || end <= begin) continue;
    size_t length = end - begin;
    // The fade is 176 samples, or a quarter of a shorter note; at least 1, because edgeAt()
    // divides by it.
    size_t edge =
        std::max<size_t>(1, std::min<size_t>(std::lround(kNoteEdgeSeconds * kSampleRate), length / 4));
    double step = n.frequency / kSampleRate, phase = 0;
    for (size_t i = 0; i < length; ++i) {
      double s = waveAt(v.wave, phase, noise) * envelopeAt(v, static_cast<double>(i) / kSampleRate) *
                 edgeAt(i, length, edge);
      left[begin + i] += s * gainLeft;
      right[begin + i] += s * gainRight;
      phase += step;
      phase -= std::floor(phase);
    }
  }
}

// Voices may add up past full scale; clamping keeps 1.5 at 32767 rather than wrapping round.
int16_t toSample(double s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767)); }

}  // namespace

size_t recipeFrames(const SoundRecipe& recipe) {
  size_t frames = 0;
  for (const Voice& v : recipe.voices) frames = std::max(frames, frameAt(voiceBeats(v), recipe.tempo));
  return frames;
}

std::vector<int16_t> synthesize(const SoundRecipe& recipe) {
  size_t frames = recipeFrames(recipe);
  std::vector<double> left(frames), right(frames);
  for (const Voice& v : recipe.voices) addVoice(v, recipe.tempo, left, right);
  std::vector<int16_t> pcm(frames * kSynthChannels);
  for (size_t i = 0; i < frames; ++i) {
    pcm[2 * i] = toSample(left[i]);
    pcm[2 * i + 1] = toSample(right[i]);
  }
  return pcm;
}

}  // namespace er
