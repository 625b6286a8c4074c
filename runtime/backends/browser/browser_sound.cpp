/*
 * Parses the recipes at construction but synthesizes them only when unlock() first gets an
 * AudioContext; from then on the samples live in Module.erSound. names_ outlasts the emptied
 * recipes_, so play() recognises a name both before and after. A looping request made too early
 * waits in pendingTune_, which stopAll() drops.
 */
#include "runtime/backends/browser/browser_sound.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "runtime/backends/message_name.h"
#include "runtime/diagnostic.h"
#include "runtime/sound_recipes.h"

// Module.erSound holds the context, the buffers by name and the sources still playing.
// clang-format off
EM_JS(int, er_sound_open, (int rate, const char* logPrefix), {
  if (Module.erSound) {
    if (Module.erSound.ctx.state === 'suspended') Module.erSound.ctx.resume();
    return 1;
  }
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  let ctx;
  try {
    ctx = new Context();
  } catch (e) {
    console.warn(UTF8ToString(logPrefix) + 'no audio: ' + e);
    return 0;
  }
  Module.erSound = {ctx: ctx, buffers: {}, playing: new Set(), rate: rate};
  if (ctx.state === 'suspended') ctx.resume();
  return 1;
});
// Interleaved 16-bit stereo into one AudioBuffer at the synthesizer's rate (the context resamples).
EM_JS(void, er_sound_add, (const char* name, const int16_t* pcm, int frames), {
  const s = Module.erSound;
  if (!s || frames <= 0) return;
  const buffer = s.ctx.createBuffer(2, frames, s.rate);
  const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
  const at = pcm >> 1;
  for (let i = 0; i < frames; ++i) {
    // pcm is a byte address, halved above to index the 16-bit heap. Dividing by 32768 maps -32768
    // to -1 and 16384 to 0.5.
    left[i] = HEAP16[at + 2 * i] / 32768;
    right[i] = HEAP16[at + 2 * i + 1] / 32768;
  }
  s.buffers[UTF8ToString(name)] = buffer;
});
EM_JS(void, er_sound_play, (const char* name, int loop), {
  const s = Module.erSound;
  const buffer = s && s.buffers[UTF8ToString(name)];
  if (!buffer) return;
  const source = s.ctx.createBufferSource();
  source.buffer = buffer;
  source.loop = loop !== 0;
  source.connect(s.ctx.destination);
  source.onended = function() { s.playing.delete(source); };
  s.playing.add(source);
  source.start();
});
EM_JS(void, er_sound_stop_all, (), {
  const s = Module.erSound;
  if (!s) return;
  for (const source of s.playing) {
    // The source's onended still fires afterwards, but deleting it from the already emptied set
    // does nothing.
    try { source.stop(); } catch (e) {}
  }
  s.playing.clear();
});
// clang-format on

namespace er {

BrowserSound::BrowserSound(const std::string& recipesText) {
  std::string error;
  auto recipes = parseSoundRecipes(recipesText, &error);
  if (!recipes) {
    printDiagnostic(messagePrefix() + error + "; the game runs without sound");
    return;
  }
  recipes_ = std::move(*recipes);
  for (auto& [name, recipe] : recipes_) names_.insert(name);
}

void BrowserSound::unlock() {
  // The open runs on every call, so a suspended context resumes even after the unlock. If no
  // context can be made, unlocked_ stays false and the next gesture tries again.
  if (!er_sound_open(kSampleRate, messagePrefix().c_str()) || unlocked_) return;
  unlocked_ = true;
  for (auto& [name, recipe] : recipes_) {
    std::vector<int16_t> pcm = synthesize(recipe);
    er_sound_add(name.c_str(), pcm.data(), int(pcm.size() / kSynthChannels));
  }
  recipes_.clear();  // the buffers hold them now
  // Must follow the loop above, because er_sound_play ignores a name that has no buffer yet.
  if (!pendingTune_.empty()) er_sound_play(pendingTune_.c_str(), 1);
  pendingTune_.clear();
}

bool BrowserSound::play(const std::string& name, int loops) {
  if (!names_.count(name)) return false;
  // Web Audio's loop flag has no count, so 2 and 100 loops alike repeat until stopAll().
  if (unlocked_)
    er_sound_play(name.c_str(), loops > 1 ? 1 : 0);
  else if (loops > 1)
    pendingTune_ = name;
  return true;
}

void BrowserSound::stopAll() {
  pendingTune_.clear();
  if (unlocked_) er_sound_stop_all();
}

}  // namespace er
