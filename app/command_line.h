#pragma once
// The arguments of the elevenrooms program.
#include <string>

namespace er {

struct CommandLine {
  bool headless = false;
  bool window = false;          // a script or the demo in the real window
  bool reportScreens = false;   // playing: print each screen the game shows (for tests and tools)
  bool reportDrawCost = false;  // playing: print the drawing cost at the end
  bool ads = true;              // playing: the house's advertisements and video (`--no-ads` leaves them out)
  bool speech = false;          // playing: speech on from the start (`--speech`); the menu switches it
  bool demo = false;
  bool byKeys = false;  // a script: every tap and select played by keys
  bool help = false;
  bool explore = false;  // play seeded runs of the explorer (--seed N --runs M)
  std::string seed = "1", runs = "1";
  std::string failureDir;  // the explorer writes each failing run's script here
  std::string fromSave;    // the explorer continues this save file instead of starting new games
  std::string killEvery;   // a headless script: kill and continue after every N steps
  bool crashLoss = false;  // a script killed at every Nth frame, each continued: what a kill loses
  std::string sample = "1", pace = "600";
  std::string script;   // a file, or "-" for standard input; empty when none was given
  std::string dataDir;  // empty: a fresh temporary folder
  std::string record;   // playing, or a script in the window: record the game into this file
  std::string error;    // set when the arguments cannot be used; the program prints usage and exits 2
};

CommandLine parseCommandLine(int argc, const char* const argv[]);
std::string usageText();

}  // namespace er
