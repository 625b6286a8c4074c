#pragma once
// What the game says aloud: each line goes to the host's screen reader mirror, and to speech while the
// player has it on (the menu's switch, or the host's option at launch). Off by default; not saved.
#include <string>

namespace er {

class Ads;

class Narration {
 public:
  explicit Narration(Ads& ads) : ads_(ads) {}

  bool on() const { return on_; }
  void setOn(bool on) { on_ = on; }
  // One line for one event; an empty line says nothing.
  void say(const std::string& line);

 private:
  Ads& ads_;
  bool on_ = false;
};

}  // namespace er
