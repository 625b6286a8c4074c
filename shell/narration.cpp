#include "shell/narration.h"

#include "shell/ads.h"

namespace er {

void Narration::say(const std::string& line) {
  if (line.empty()) return;
  Speech& speech = ads_.game().platform.speech;
  speech.mirror(line);
  if (on_) speech.say(line);
}

}  // namespace er
