/*
 * Turns the program's arguments into a CommandLine in two passes and holds the text that explains
 * them. The first pass reads the arguments from left to right, setting flags and storing option
 * values as plain text. The second looks at the combination as a whole and refuses modes that do
 * not go together or numbers that are not usable. Both report through the error field, which keeps
 * the first problem found, so a caller must look at it, and at help, before it acts on the rest.
 */
#include "app/command_line.h"

namespace er {

// Fields that no argument touches keep the defaults of the struct, and an option given twice keeps
// its last value.
CommandLine parseCommandLine(int argc, const char* const argv[]) {
  CommandLine c;
  // Counting starts at 1 because argv[0] is the program's name. Testing the error in the condition
  // stops the loop at the first bad argument, so a later one cannot overwrite its message.
  for (int i = 1; i < argc && c.error.empty(); ++i) {
    std::string arg = argv[i];
    // Takes the following argument as it stands, which lets "-" through as a script name, and
    // moves i past it so that the loop does not read the value as an option. With "--seed" as the
    // last argument nothing is stored and the error becomes "--seed needs a value".
    auto value = [&](std::string* into) {
      if (i + 1 < argc)
        *into = argv[++i];
      else
        c.error = arg + " needs a value";
    };
    if (arg == "--headless")
      c.headless = true;
    else if (arg == "--window")
      c.window = true;
    else if (arg == "--report-screens")
      c.reportScreens = true;
    else if (arg == "--report-draw-cost")
      c.reportDrawCost = true;
    else if (arg == "--no-ads")
      c.ads = false;
    else if (arg == "--speech")
      c.speech = true;
    else if (arg == "--demo")
      c.demo = true;
    else if (arg == "--by-keys")
      c.byKeys = true;
    else if (arg == "--explore")
      c.explore = true;
    else if (arg == "--seed")
      value(&c.seed);
    else if (arg == "--runs")
      value(&c.runs);
    else if (arg == "--failure-dir")
      value(&c.failureDir);
    else if (arg == "--from-save")
      value(&c.fromSave);
    else if (arg == "--kill-every")
      value(&c.killEvery);
    else if (arg == "--crash-loss")
      c.crashLoss = true;
    else if (arg == "--sample")
      value(&c.sample);
    else if (arg == "--pace")
      value(&c.pace);
    else if (arg == "--help" || arg == "-h")
      c.help = true;
    else if (arg == "--script")
      value(&c.script);
    else if (arg == "--data-dir")
      value(&c.dataDir);
    else if (arg == "--record")
      value(&c.record);
    else
      c.error = "unknown argument \"" + arg + "\"";
  }
  // A request for help skips the checks below, so "--headless --help" is no error although
  // --headless alone would be. An unknown argument beside --help still leaves its error set.
  if (!c.error.empty() || c.help) return c;
  // Digits only, 18 at most: the largest accepted number, 999999999999999999, fits a signed 64-bit
  // integer. A sign, a space or an empty text fails. "0" passes, so the options that need more
  // than zero test for it themselves.
  auto whole = [](const std::string& s) {
    return !s.empty() && s.size() < 19 && s.find_first_not_of("0123456789") == std::string::npos;
  };
  // The first test that matches gives the message, so the modes with narrow rules come before the
  // general ones. "--explore --headless" is told that --explore plays on its own, not that
  // --headless lacks a script. "--crash-loss --script a.txt --sample 0" passes its mode test and
  // stops at the number test. The untouched defaults "1" and "600" pass the number tests, so these
  // options may be left out.
  if (c.explore && (c.headless || c.window || c.demo || !c.script.empty()))
    c.error = "--explore plays on its own; it takes no script, --demo, --headless or --window";
  else if (c.explore && (!whole(c.seed) || !whole(c.runs)))
    c.error = "--seed and --runs take whole numbers";
  else if (!c.fromSave.empty() && !c.explore)
    c.error = "--from-save needs --explore";
  else if (!c.killEvery.empty() &&
           (!c.headless || c.script.empty() || c.script == "-" || !whole(c.killEvery) || c.killEvery == "0"))
    c.error = "--kill-every N needs --headless --script FILE and a number of steps above 0";
  else if (c.crashLoss && (c.headless || c.window || c.demo || c.explore || !c.killEvery.empty() ||
                           c.script.empty() || c.script == "-"))
    c.error = "--crash-loss plays on its own; it takes --script FILE and no --headless, --window or --demo";
  else if (c.crashLoss && (!whole(c.sample) || c.sample == "0" || !whole(c.pace)))
    c.error = "--sample takes a whole number above 0 and --pace whole milliseconds";
  else if (c.byKeys && (c.script.empty() || (!c.headless && !c.window) || !c.killEvery.empty()))
    c.error = "--by-keys needs --headless or --window with --script FILE|- (and no --kill-every)";
  else if (!c.record.empty() && (c.explore || c.crashLoss || c.demo || !c.killEvery.empty()))
    c.error = "--record records a game played in the window, or a script's last launch";
  else if (c.headless && c.window)
    c.error = "--headless and --window exclude each other";
  else if (!c.script.empty() && c.demo)
    c.error = "--script and --demo exclude each other";
  else if (!c.script.empty() && !c.headless && !c.window && !c.crashLoss)
    c.error = "--script needs --headless or --window";
  else if ((c.headless || c.window) && c.script.empty() && !c.demo)
    c.error = std::string(c.headless ? "--headless" : "--window") + " needs --script FILE|- or --demo";
  // With no arguments at all every test above is false, and the result is the defaults with an
  // empty error: ordinary play.
  return c;
}

// The text is written by hand, apart from the parser: a new option has to be added in both places,
// and the defaults quoted here (1 and 1, 600) have to follow those in CommandLine.
std::string usageText() {
  return "usage: elevenrooms [--data-dir DIR]                  play in a window\n"
         "       elevenrooms (--headless | --window) (--script FILE|- | --demo) [--data-dir DIR]\n"
         "  --headless        run with no window, driven by a script\n"
         "  --window          run a script in the real window, shown as it plays\n"
         "  --script FILE|-   the driver script to run (- reads standard input)\n"
         "  --demo            play the built-in demo (each step is printed)\n"
         "  --data-dir DIR    keep saves in DIR (default: the user's data folder when playing,\n"
         "                    a fresh temporary folder for a script or the demo)\n"
         "  --report-screens  playing: print \"screen LABEL\" whenever another screen shows, and\n"
         "                    \"window WxH\" once a picture of a new window size is on screen\n"
         "  --report-draw-cost  playing: print the frames drawn and their CPU cost at the end\n"
         "  --no-ads          playing: no advertisements (the rating prompt and the links stay)\n"
         "  --speech          playing: speech on from the start (the menu switches it)\n"
         "  --record FILE     write the game as a driver script that replays it headless (playing in\n"
         "                    the window, or a script's last launch)\n"
         "  --kill-every N    headless: kill and continue the app after every N steps of the script\n"
         "  --by-keys         play every tap and select of the script by keys: focus-to PATH (or item N)\n"
         "                    and key Enter\n"
         "       elevenrooms --crash-loss --script FILE [--sample N] [--pace MS]\n"
         "  --crash-loss      play the script with MS (600) between actions, kill it at every Nth frame,\n"
         "                    continue each save found and report the play lost; fails above 1 s\n"
         "       elevenrooms --explore [--seed N] [--runs M] [--failure-dir DIR] [--from-save FILE]\n"
         "  --explore         play M seeded runs from seed N (default 1 and 1) as a player would, each\n"
         "                    to the final page; failures print their seed and a replay script\n"
         "  --from-save FILE  explore: each run continues the saved game in FILE\n"
         "  --help            show this text\n";
}

}  // namespace er
