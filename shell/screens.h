#pragma once
// The root's screens outside play, one frame script or press each: start-up, play page, instructions,
// the start of a game, a continue, its end, the final page and play again.
namespace er {

class Context;

class Screens {
 public:
  explicit Screens(Context& context) : ctx_(context) {}

  void startup();          // frame 1
  void playPage();         // frame 2
  void playNow1();         // press on play
  void instructionPage();  // frame 3
  void nxtpage();          // press on next
  void loadbtn_fun();      // click on continue
  void allremovedfuns();   // the closing animation ends the game
  void finalPage();        // frame 15
  void playNow();          // press on play again
  // The rate button of the screen shown, where it has one.
  void wireRate();

 private:
  Context& ctx_;
};

}  // namespace er
