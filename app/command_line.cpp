#include "app/command_line.h"

namespace er {

CommandLine parseCommandLine(int argc, const char* const argv[]) {
  CommandLine c;
  for (int i = 1; i < argc && c.error.empty(); ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string* into) {
      if (i + 1 < argc)
        *into = argv[++i];
      else
        c.error = arg + " needs a value";
    };
    if (arg == "--headless")
      c.headless = true;
    else if (arg == "--demo")
      c.demo = true;
    else if (arg == "--help" || arg == "-h")
      c.help = true;
    else if (arg == "--script")
      value(&c.script);
    else if (arg == "--data-dir")
      value(&c.dataDir);
    else
      c.error = "unknown argument \"" + arg + "\"";
  }
  if (!c.error.empty() || c.help) return c;
  if (!c.script.empty() && c.demo)
    c.error = "--script and --demo exclude each other";
  else if (!c.script.empty() && !c.headless)
    c.error = "--script needs --headless";
  else if (c.headless && c.script.empty() && !c.demo)
    c.error = "--headless needs --script FILE|- or --demo";
  return c;
}

std::string usageText() {
  return "usage: elevenrooms [--headless (--script FILE|- | --demo)] [--data-dir DIR]\n"
         "  --headless        run with no window, driven by a script\n"
         "  --script FILE|-   the driver script to run (- reads standard input)\n"
         "  --demo            play the built-in demo (each step is printed)\n"
         "  --data-dir DIR    keep saves in DIR (default: a fresh temporary folder)\n"
         "  --help            show this text\n";
}

}  // namespace er
