#pragma once
// Lines said aloud for a player who cannot see the screen. The game decides what to say and whether
// speech is on; a host only speaks and shows.
#include <string>

namespace er {

class Speech {
 public:
  virtual ~Speech() = default;
  // Says the line aloud. `interrupt`: cut off a line still being said, for the newest event is the one
  // that matters; otherwise the line waits for the one being said (a focus that follows a message must
  // not silence it). A host without a speech service says nothing (and says so once on stderr).
  virtual void say(const std::string& line, bool interrupt) = 0;
  // Hands the line to whatever reads the screen for the player (the page's live region in the browser),
  // whether or not speech is on. Most hosts have nothing of the kind.
  virtual void mirror(const std::string& line) { (void)line; }
};

// Speech that says nothing, for hosts without one.
class SilentSpeech : public Speech {
 public:
  void say(const std::string&, bool) override {}
};

}  // namespace er
