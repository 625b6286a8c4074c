#include "runtime/backends/browser/browser_speech.h"

#include <emscripten.h>

#include "runtime/backends/message_name.h"
#include "runtime/diagnostic.h"

// clang-format off
EM_JS(int, er_speech_say, (const char* line, int interrupt), {
  if (!window.speechSynthesis || !window.SpeechSynthesisUtterance) return 0;
  if (interrupt) window.speechSynthesis.cancel();
  window.speechSynthesis.speak(new SpeechSynthesisUtterance(UTF8ToString(line)));
  return 1;
});
// A live region announces a change of its text: the same line twice in a row is written afresh.
EM_JS(void, er_live_region_write, (const char* line), {
  const region = document.getElementById('live');
  if (!region) return;
  const text = UTF8ToString(line);
  region.textContent = region.textContent === text ? text + '\u00a0' : text;
});
// clang-format on

namespace er {

void BrowserSpeech::say(const std::string& line, bool interrupt) {
  if (line.empty() || er_speech_say(line.c_str(), interrupt ? 1 : 0) || told_) return;
  told_ = true;
  printDiagnostic(messagePrefix() + "this browser has no speech synthesis; the game plays on without it");
}

void BrowserSpeech::mirror(const std::string& line) { er_live_region_write(line.c_str()); }

}  // namespace er
