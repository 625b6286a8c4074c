// The elevenrooms program: the game in a window, or a driver script (or the demo) headless or shown in
// the window.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/crash_loss/crash_loss.h"
#include "app/demo_script.h"
#include "app/desktop_host.h"
#include "app/driver/driver.h"
#include "app/explore/explorer.h"
#include "app/explore/killed_replay.h"
#include "app/game_name.h"
#include "app/window_presenter.h"
#include "runtime/backends/message_name.h"

// Fontconfig keeps its caches for the life of the process, speech-dispatcher's client the error of a failed
// connection (traced by the fast unwinder only as far as vasprintf); sanitizer builds must not call that
// a leak.
extern "C" const char* __lsan_default_suppressions() {
  // The leak sanitizer's runtime finds this function by its name, hence the C linkage. Each line
  // holds one pattern, matched against the modules and functions in a leak's stack.
  return "leak:libfontconfig.so\nleak:libspeechd.so\nleak:__vasprintf_internal\n";
}

namespace {

constexpr const char* kNoDisplay = "No display found: playing the built-in demo headless instead.\n";

int runScript(const er::CommandLine& args) {
  er::DriverOptions options;
  options.dataFolder = args.dataDir;
  options.echo = args.demo;
  options.byKeys = args.byKeys;
  options.record = args.record;
  // Declared at function level because the present callback holds a reference to it and is used
  // while the driver runs below. If the window cannot be opened, present stays unset and the
  // script still runs.
  std::unique_ptr<er::WindowPresenter> window;
  if (args.window) {
    std::string error;
    window = er::WindowPresenter::open(&error);
    if (window)
      options.present = [&window](er::Stage& stage) { window->show(stage); };
    else
      std::cerr << "elevenrooms: " << error << "; running the script headless instead\n";
  }
  std::ifstream file;
  std::istringstream demo;
  // Standard input is the default and stays in use for "-". The demo wins over a script named on
  // the command line.
  std::istream* script = &std::cin;
  if (args.demo) {
    demo.str(std::string(er::demoScript()));
    script = &demo;
  } else if (args.script != "-") {
    file.open(args.script);
    if (!file) {
      std::cerr << "elevenrooms: cannot read the script " << args.script << "\n";
      return 2;
    }
    script = &file;
    // Only a script read from a file has a folder to give; the demo and standard input leave the
    // option at its default.
    options.scriptFolder = std::filesystem::path(args.script).parent_path();
  }
  // This mode takes the whole script as lines up front and returns before a Driver is made, so the
  // options gathered above do not reach it.
  if (!args.killEvery.empty()) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(*script, line);) lines.push_back(line);
    return er::explore::replayWithKills(lines, std::stoi(args.killEvery), std::cout, std::cerr);
  }
  er::Driver driver(options);
  return driver.run(*script, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so the start time handed to runDesktop also covers the parsing of
  // the command line.
  const auto started = std::chrono::steady_clock::now();
  er::setMessageName(er::kGameName);
  er::CommandLine args = er::parseCommandLine(argc, argv);
  // Help is tested before the error, so asking for it prints the usage to stdout and exits with 0
  // even when another argument is wrong. A bad command line alone exits with 2.
  if (args.help) {
    std::cout << er::usageText();
    return 0;
  }
  if (!args.error.empty()) {
    std::cerr << "elevenrooms: " << args.error << "\n" << er::usageText();
    return 2;
  }
  // The modes are tried in a fixed order: explore, crash loss, script, then the desktop game. The
  // first that matches decides the exit code.
  if (args.explore)
    return er::explore::explore({.firstSeed = std::stoull(args.seed),
                                 .runs = std::stoi(args.runs),
                                 .failureDir = args.failureDir,
                                 .progress = isatty(2) != 0,
                                 .fromSave = args.fromSave},
                                std::cout, std::cerr);
  if (args.crashLoss) {
    std::ifstream file(args.script);
    if (!file) {
      std::cerr << "elevenrooms: cannot read the script " << args.script << "\n";
      return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return er::crashloss::measureCrashLoss(
        lines, {.paceMs = std::stoi(args.pace), .sample = std::stoi(args.sample)}, std::cout, std::cerr);
  }
  if (args.headless || args.window) return runScript(args);

  int played = er::runDesktop({.dataFolder = args.dataDir,
                               .reportDrawCost = args.reportDrawCost,
                               .started = started,
                               .reportScreens = args.reportScreens,
                               .ads = args.ads,
                               .speech = args.speech,
                               .record = args.record});
  // kNoWindowExit is set apart from the game's own exit codes: it alone leads on to the demo, and
  // any other value ends the program.
  if (played != er::kNoWindowExit) return played;
  std::cout << kNoDisplay;
  // args.window is false by this point, since a set one has already returned above, so runScript
  // does not try to open a window again.
  args.headless = args.demo = true;
  return runScript(args);
}
