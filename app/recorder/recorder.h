#pragma once
// A game as it is played, written as a driver script: every input the host hands the game, at the
// virtual time it reached it, so that `elevenrooms --headless --script` feeds the same input between the
// same frame ticks; at the end, the state the game reached as expectations, so the replay checks itself.
// The lines go to a sink as they come (a file, flushed line by line, so a killed game leaves what it
// played) and stay in memory for a report. A sink that fails stops the recording with one line on
// stderr; the game never notices.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/host_input.h"
#include "runtime/stage.h"

namespace er {

class Recorder : public HostInputObserver {
 public:
  // Takes the text of each line with its newline; false when it could not be written.
  using Sink = std::function<bool(std::string_view text)>;

  // `sink` may be empty: the recording is then kept in memory only. `what` names the sink in the line
  // that reports its failure.
  explicit Recorder(Sink sink = {}, std::string what = "");

  // The stage whose clock times the input; before it, lines are written at time 0 (the header).
  void attach(const Stage& stage) { stage_ = &stage; }
  // The recording is over: nothing more is written.
  void detach() {
    stage_ = nullptr;
    over_ = true;
  }

  // A command at the time it reaches the game now, after a wait for the time since the last line. An
  // event a timer hands the game before the frame tick due in the same millisecond is written one
  // millisecond earlier: the replay delivers its events after the frame ticks of their time.
  void command(const std::string& line);
  // A line that takes no time: a comment or a header command.
  void note(const std::string& line);

  void pointer(Pointer phase, double x, double y) override;
  void resized(int width, int height) override;

  // Whether the host shows a screen of its own over the game (a card, a video, a prompt; not the banner,
  // which takes no touch): the back key then closes that screen, which the replay does not have.
  bool hostScreenShown() const;

  // Ends the input: what is held back (a press waiting for its release, the last move) is written.
  void flushPending();
  // Writes what is held back and a wait up to the clock's time now: the lines after it run there.
  void catchUp();
  // The wait from the last line to the clock's time now, without writing it; "" when none is due.
  std::string waitUntilNow() const;
  // Everything written so far, and whether the sink still takes lines.
  const std::string& text() const { return text_; }
  bool sinking() const { return static_cast<bool>(sink_); }

 private:
  struct Held {
    double x = 0, y = 0;
    int64_t at = 0;
    int64_t ticks = 0;
  };
  int64_t now() const { return stage_ ? stage_->now() : 0; }
  int64_t landing() const;
  void timed(int64_t at, const std::string& line);
  void write(const std::string& line);
  void writeHeldDown();
  void writeHeldMove();
  bool onHostLayer(double x, double y) const;

  Sink sink_;
  std::string what_;
  const Stage* stage_ = nullptr;
  std::string text_;
  int64_t writtenAt_ = 0;     // the virtual time the script has reached
  std::optional<Held> down_;  // a press not written yet: it may become a tap-at with its release
  std::optional<Held> move_;  // the last move of its frame, not written yet
  bool over_ = false;
  bool pressed_ = false;        // the pointer is down on the game
  bool pressedOnHost_ = false;  // the pointer went down on the host's layer: the game never saw it
};

// A coordinate or a number as the driver reads it back to the same double: the shortest exact text.
std::string exactNumber(double v);

}  // namespace er
