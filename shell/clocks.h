#pragma once
// The play clock (score 7 a counted second) and the countdown; both hold while the player cannot play.
// Their values are run fields of the root, so the save and the driver find them there.
namespace er {

class Context;

class Clocks {
 public:
  explicit Clocks(Context& context) : ctx_(context) {}

  bool clocksMayCount() const;
  // One second of the play clock.
  void gametimer();
  // One second of the countdown.
  void timerFun();
  // The countdown of a new game; stopped once the game has ended.
  void initAds();
  // The countdown's interval, replacing any running one.
  void startCountdown();

 private:
  Context& ctx_;
};

}  // namespace er
