/*
 * Both entry points share one routine that drops empty lines, mirrors the rest and voices them
 * only while speech is on.
 */
#include "shell/narration.h"

#include "shell/context.h"

namespace er {

void Narration::say(const std::string& line) { tell(line, true); }

void Narration::sayAfter(const std::string& line) { tell(line, false); }

void Narration::tell(const std::string& line, bool interrupt) {
  if (line.empty()) return;
  Speech& speech = ctx_.game().platform.speech;
  speech.mirror(line);
  if (on_) speech.say(line, interrupt);
}

}  // namespace er
