#pragma once
// The game in a desktop window: the X11 window and ALSA sound, the save store in the user's data folder, one
// session, and the main loop until the player closes the window.
#include <chrono>
#include <string>

namespace er {

struct DesktopOptions {
  std::string dataFolder;       // where the save lives; empty: the user's data folder (defaultDataFolder)
  bool reportDrawCost = false;  // on exit, one line on stderr: frames drawn and their mean CPU time
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();  // for the report
  bool reportScreens = false;  // a line "screen LABEL" on stdout whenever the root shows another screen
  bool ads = true;             // the house's advertisements and video; the rating prompt shows either way
  bool speech = false;         // speech on from the start, through speech-dispatcher
  std::string record;  // a file the game is recorded into as it is played (a driver script); empty: none
};

// runDesktop's result when no window can be opened (no display): the caller may fall back to headless.
constexpr int kNoWindowExit = 3;

// Runs until the window closes or the game exits: the app then leaves the front (the game saves a
// running game), the store writes what it holds, and the result is 0. kNoWindowExit, with a message on
// stderr, when no window could be opened.
int runDesktop(const DesktopOptions& options);

}  // namespace er
