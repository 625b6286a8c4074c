#include "app/explore/killed_replay.h"

#include <filesystem>
#include <memory>
#include <numeric>
#include <ostream>
#include <sstream>

#include "app/driver/driver.h"
#include "app/driver/scratch_folder.h"
#include "app/explore/actions.h"
#include "app/explore/saved_record.h"
#include "shell/ads.h"

namespace er::explore {

namespace {

namespace fs = std::filesystem;

constexpr const char* kContinue[] = {"wait-until root.label == \"playpage\" 20000", "tap loadbtn", "wait 100",
                                     "wait-until gate == open 10000"};

// The play clock and what counts with it: a continue starts the clock's second afresh, so after a kill
// the game reaches its own reading of them. A script's check of them (a recording ends with one) holds
// only for the game that was never killed.
constexpr const char* kClockChecks[] = {"expect Ads.timerunss ", "expect Ads.timeCnt ", "expect Ads.score ",
                                        "expect Ads.min ", "expect Ads.sec "};

bool checksTheClock(const std::string& line) {
  for (const char* check : kClockChecks)
    if (line.starts_with(check)) return true;
  return false;
}

// Blank and `#` lines still go to the driver, but they neither count as steps nor start a kill.
bool isStep(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  return at != std::string::npos && line[at] != '#';
}

// What the player sees and can reach: the screen, and every control in reach.
std::string screenOf(HeadlessApp& app) {
  Stage& stage = app.session().stage();
  std::string screen = stage.root().currentLabel();
  for (const Control& c : reachableControls(stage)) screen += "\n" + c.tapLine;
  return screen;
}

bool atRest(HeadlessApp& app) {
  Session& s = app.session();
  if (!s.context().gateOpen()) return false;
  // In a game: before its first scene entry (the play page of a launch on a saved game, as a recording
  // begins) the record does not yet hold what the store does, and the continue would load the store.
  if (!s.ads().once) return false;
  Clip* content = s.stage().root().child("pannals");
  content = content ? content->child("content") : nullptr;
  if (content)
    for (const ClipPtr& c : content->children())
      if (c->name().rfind("md", 0) == 0 && c->currentFrame() == 2) return false;
  return true;
}

// One copy of the game: a driver on its own folder, its output kept for messages.
struct Copy {
  // Members are destroyed in reverse order, so the driver goes before the streams it writes to and
  // the folder it runs on.
  std::unique_ptr<ScratchFolder> folder = std::make_unique<ScratchFolder>();
  std::ostringstream out, err;
  std::unique_ptr<Driver> driver;

  void launch() {
    DriverOptions options;
    options.dataFolder = folder->path();
    driver = std::make_unique<Driver>(options);
    driver->setOutput(out, err);
  }
  bool run(const std::string& line, int n) {
    // Cleared per line, so a failure message holds only the failing line's output.
    err.str("");
    return driver->execute(line, n);
  }
};

}  // namespace

int replayWithKills(const std::vector<std::string>& lines, int every, std::ostream& out, std::ostream& err) {
  auto game = std::make_unique<Copy>();
  game->launch();
  int steps = 0, sinceKill = 0, kills = 0, deferred = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int n = int(i) + 1;
    if (kills > 0 && checksTheClock(lines[i])) continue;
    if (!game->run(lines[i], n)) {
      err << "line " << n << " failed after " << kills << " kills: " << game->err.str();
      return 1;
    }
    if (!isStep(lines[i])) continue;
    steps += 1;
    sinceKill += 1;
    HeadlessApp* app = game->driver->app();
    if (sinceKill < every || !app || !atRest(*app)) continue;

    // Sent away, the game saves; a relaunch on a copy of its folder is the relaunch after a kill.
    if (!game->run("background", n)) return err << game->err.str(), 1;
    SavedRecord saved = savedRecord(*app);
    std::string screen = screenOf(*app);
    auto continued = std::make_unique<Copy>();
    fs::copy(game->folder->path(), continued->folder->path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    continued->launch();
    for (const char* line : kContinue)
      if (!continued->run(line, n)) {
        err << "the continue after line " << n << " failed: " << continued->err.str();
        return 1;
      }
    // The continued game stands where the killed one stood among its frame ticks (tick k falls at
    // k * 1000 / fps ms, a pattern that repeats every 1000 / gcd(1000, fps) ms, 100 at 30 fps): the lines
    // after land on the same ticks, as a recording's exact waits need.
    const Stage& before = app->session().stage();
    const int64_t pattern = 1000 / std::gcd(int64_t{1000}, int64_t{before.fps()});
    const int64_t was = before.now(), is = continued->driver->app()->session().stage().now();
    if (int64_t align = ((was - is) % pattern + pattern) % pattern; align > 0)
      if (!continued->run("wait " + std::to_string(align), n)) return err << continued->err.str(), 1;
    if (std::string d = recordDifferences(saved, savedRecord(*continued->driver->app())); !d.empty()) {
      err << "after line " << n << " the continued game differs from the saved one:" << d << "\n";
      return 1;
    }
    if (screenOf(*continued->driver->app()) != screen) {
      // Not saved (an inner close-up, a page of the strip): the player comes back later instead.
      deferred += 1;
      if (!game->run("foreground", n)) return err << game->err.str(), 1;
      continue;
    }
    if (!game->run("kill", n)) return err << game->err.str(), 1;
    game = std::move(continued);
    kills += 1;
    sinceKill = 0;
  }
  out << "played " << steps << " steps with " << kills << " kills and continues (every " << every
      << " steps; " << deferred << " times a little later, where the screen is not saved)\n";
  return 0;
}

}  // namespace er::explore
