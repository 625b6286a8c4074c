#pragma once
// Speech through the page's Web Speech API, and the page's live region, which a screen reader reads out
// whatever the game's own speech switch says.
#include <string>

#include "runtime/speech.h"

namespace er {

class BrowserSpeech : public Speech {
 public:
  // A page whose browser has no speech synthesis says so once on the console and plays on.
  void say(const std::string& line, bool interrupt) override;
  // Writes the line into the page's live region (`#live`), if the page has one.
  void mirror(const std::string& line) override;

 private:
  bool told_ = false;
};

}  // namespace er
