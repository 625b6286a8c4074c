/*
 * Keeps a list of voices, each with its own read position, which play() adds to and mix() sums,
 * clips and advances.
 */
#include "runtime/backends/desktop/pcm_mixer.h"

#include <algorithm>

namespace er {

bool PcmMixer::play(const std::string& name, Pcm pcm, bool loop) {
  // An empty looping sound would trap mix(), since each run would be zero samples long.
  if (!pcm || pcm->empty()) return false;
  // The old tune leaves before the count is checked, so a new tune finds room even when it was the
  // sixteenth voice.
  if (loop) std::erase_if(voices_, [](const Voice& v) { return v.loop; });
  if (voices_.size() >= kVoices) return false;
  voices_.push_back({name, std::move(pcm), 0, loop});
  return true;
}

void PcmMixer::mix(int16_t* out, size_t frames) {
  const size_t samples = frames * 2;
  // Sixteen voices at full scale reach 16 * 32768 = 524288, well within 32 bits; clipping waits
  // for the final sum.
  sum_.assign(samples, 0);
  for (Voice& v : voices_) {
    const std::vector<int16_t>& pcm = *v.pcm;
    for (size_t i = 0; i < samples;) {
      size_t run = std::min(samples - i, pcm.size() - v.at);
      for (size_t k = 0; k < run; ++k) sum_[i + k] += pcm[v.at + k];
      i += run, v.at += run;
      if (v.at < pcm.size()) continue;
      if (!v.loop) break;
      v.at = 0;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.at >= v.pcm->size(); });
  for (size_t i = 0; i < samples; ++i)
    out[i] = muted_ ? 0 : static_cast<int16_t>(std::clamp<int32_t>(sum_[i], INT16_MIN, INT16_MAX));
}

std::vector<std::string> PcmMixer::playing() const {
  std::vector<std::string> names;
  for (const Voice& v : voices_) names.push_back(v.name);
  return names;
}

}  // namespace er
