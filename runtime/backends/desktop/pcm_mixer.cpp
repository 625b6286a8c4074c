/*
 * Sums the running voices into 16-bit stereo. A voice draws on finished samples or on a stream
 * that synthesizes them as mix asks; mix advances, rewinds and drops voices. Nothing here locks,
 * so the owner must serialize the calls, as AlsaSound does with its mutex_.
 */
#include "runtime/backends/desktop/pcm_mixer.h"

#include <algorithm>

namespace er {

bool PcmMixer::add(Voice voice) {
  // A new loop replaces the running one, and before the limit is checked, so a full mixer can
  // still change loops.
  if (voice.loop) std::erase_if(voices_, [](const Voice& v) { return v.loop; });
  if (voices_.size() >= kVoices) return false;
  voices_.push_back(std::move(voice));
  return true;
}

bool PcmMixer::play(const std::string& name, Pcm pcm, bool loop) {
  // An empty looping voice would keep mix's inner loop from ever advancing.
  if (!pcm || pcm->empty()) return false;
  return add(
      {.name = name, .pcm = std::move(pcm), .recipe = nullptr, .stream = nullptr, .at = 0, .loop = loop});
}

bool PcmMixer::playRecipe(const std::string& name, Recipe recipe, bool loop) {
  if (!recipe || recipeFrames(*recipe) == 0) return false;
  auto stream = std::make_unique<SynthStream>(*recipe);
  return add({.name = name,
              .pcm = nullptr,
              .recipe = std::move(recipe),
              .stream = std::move(stream),
              .at = 0,
              .loop = loop});
}

void PcmMixer::mix(int16_t* out, size_t frames) {
  const size_t samples = frames * 2;
  sum_.assign(samples, 0);
  for (Voice& v : voices_) {
    const size_t size = v.size();
    // Positions count samples, not frames: a 600-sample loop fills 2048 samples in runs of 600,
    // 600, 600 and 248, and the next call resumes at 248.
    for (size_t i = 0; i < samples;) {
      size_t run = std::min(samples - i, size - v.at);
      const int16_t* from = nullptr;
      if (v.pcm) {
        from = v.pcm->data() + v.at;
      } else {
        made_.resize(run);
        v.stream->read(made_.data(), run / kSynthChannels);
        from = made_.data();
      }
      for (size_t k = 0; k < run; ++k) sum_[i + k] += from[k];
      i += run, v.at += run;
      if (v.at < size) continue;
      if (!v.loop) break;
      v.at = 0;
      if (v.stream) v.stream->rewind();
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.at >= v.size(); });
  // Clamped only after all voices are added: 30000 + 10000 gives 32767. Muting comes after mixing,
  // so muted voices still advance and end on time.
  for (size_t i = 0; i < samples; ++i)
    out[i] = muted_ ? 0 : static_cast<int16_t>(std::clamp<int32_t>(sum_[i], INT16_MIN, INT16_MAX));
}

std::vector<std::string> PcmMixer::playing() const {
  std::vector<std::string> names;
  for (const Voice& v : voices_) names.push_back(v.name);
  return names;
}

}  // namespace er
