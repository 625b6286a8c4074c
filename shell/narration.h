#pragma once
// What the game says aloud: each line goes to the host's screen reader mirror, and to speech while the
// player has it on (the menu's switch, or the host's option at launch). Off by default; not saved.
#include <string>

namespace er {

class Context;

class Narration {
 public:
  explicit Narration(Context& ctx) : ctx_(ctx) {}

  bool on() const { return on_; }
  void setOn(bool on) { on_ = on; }
  // One line for one event, cutting off the line before; an empty line says nothing.
  void say(const std::string& line);
  // A line that waits for the one still being said, which the same step may have started (a message
  // that opens and takes the focus to its close control) or which it follows (a demonstration, step by
  // step).
  void sayAfter(const std::string& line);

 private:
  void tell(const std::string& line, bool interrupt);

  Context& ctx_;
  bool on_ = false;
};

}  // namespace er
