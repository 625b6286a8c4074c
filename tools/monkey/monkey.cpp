#include "tools/monkey/monkey.h"

#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/invariants.h"
#include "runtime/keys.h"
#include "shell/ads.h"

namespace er {
namespace {

// An animation closes the gate for a few seconds at most; longer means the game will never answer again.
constexpr int64_t kLongestClosedGateMs = 10000;

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& o) : options_(o), random_(o.seed) {
    driver_.setOutput(quiet_, quiet_);
  }

  int run(std::ostream& report) {
    for (int64_t step = 1; step <= options_.steps; ++step) {
      for (const std::string& line : nextLines()) play(line);
      if (HeadlessApp* app = driver_.app(); app && app->session().stage().root().currentFrame() >= 4 &&
                                            app->session().stage().root().currentFrame() <= 14)
        ++stepsInRooms_;
      if (step % options_.checkEvery == 0 || step == options_.steps)
        if (std::string why = check(); !why.empty()) return fail(why, step, report);
    }
    report << "monkey: seed " << options_.seed << ", " << options_.steps << " steps (" << stepsInRooms_
           << " in a room), " << lines_.size() << " driver lines, " << relaunches_ << " relaunches, "
           << gameMs_ / 1000 << " s of game time: no invariant broken\n";
    return 0;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // One step: usually a touch or a wait, sometimes the device does something.
  std::vector<std::string> nextLines() {
    int roll = pick(1000);
    if (roll < 420) return {"tap-at " + std::to_string(pick(800)) + " " + std::to_string(pick(480))};
    if (roll < 520) return {touchOfAClip()};
    if (roll < 750) return {"wait " + std::to_string(pick(3000))};
    if (roll < 800) return keys();
    if (roll < 880) return {selectHeld()};
    if (roll < 900) return {"wait-until gate == open 12000"};
    if (roll < 925) return {"background", "wait " + std::to_string(pick(2000)), "foreground"};
    if (roll < 950) return {"network off", "wait " + std::to_string(pick(4000)), "network on"};
    if (roll < 975) return {"back"};
    if (roll < 980) return withStart({"kill", "relaunch"});
    if (roll < 983) return withStart({"quit", "relaunch"});
    if (roll < 985) return {"wait 20000"};
    return {"tap-at " + std::to_string(350 + pick(100)) + " " + std::to_string(280 + pick(110))};
  }

  // A player without a pointer: a key pressed and released, now and then Space held to scan.
  std::vector<std::string> keys() {
    if (pick(10) == 0) return {"key Space down", "wait " + std::to_string(pick(4000)), "key Space up"};
    return {std::string("key ") + kKeyNames[size_t(pick(int(std::size(kKeyNames))))].name};
  }

  // After a relaunch the player usually goes back into the game: waits out the loader and continues, or
  // starts a new one, as random taps alone would seldom do.
  std::vector<std::string> withStart(std::vector<std::string> lines) {
    lines.push_back("wait-until root.label == \"playpage\" 20000");
    if (pick(4) == 0) return lines;
    if (pick(3) != 0) {
      lines.push_back("tap loadbtn");
    } else {
      lines.push_back("tap play_btn");
      lines.push_back("tap next_btn");
    }
    return lines;
  }

  // A press or a release of a clip on stage, by its path: what the player's finger starts or ends on.
  std::string touchOfAClip() {
    HeadlessApp* app = driver_.app();
    if (!app) return "wait 10";
    std::vector<std::string> paths;
    collect(app->session().stage().root(), "", paths);
    if (paths.empty()) return "wait 10";
    return std::string(pick(2) ? "press " : "release ") + paths[size_t(pick(int(paths.size())))];
  }

  void collect(Clip& c, const std::string& prefix, std::vector<std::string>& out) {
    for (const ClipPtr& k : c.children()) {
      if (!k->visible || k->name().empty() || k->name().find_first_of(" .#@") != std::string::npos) continue;
      std::string path = prefix.empty() ? k->name() : prefix + "." + k->name();
      if (k->mouseEnabled) out.push_back(path);
      if (k->mouseChildren) collect(*k, path, out);
    }
  }

  std::string selectHeld() {
    HeadlessApp* app = driver_.app();
    if (!app || app->session().myVar().array.empty()) return "wait 100";
    const List& held = app->session().myVar().array;
    return "select " + held[size_t(pick(int(held.size())))].toString();
  }

  // Runs a line; one the driver refuses (a path with no visible area, an item the strip cannot show
  // now) changed nothing and is left out of the replay.
  void play(const std::string& line) {
    HeadlessApp* before = driver_.app();
    int64_t then = before ? before->session().stage().now() : 0;
    quiet_.str("");
    bool ran = driver_.execute(line, int(lines_.size()) + 1);
    if (line == "relaunch" && ran) {
      ++relaunches_;
      lastTimerunss_ = 0;
      closedSince_ = -1;
    }
    if (ran) lines_.push_back(line);
    if (HeadlessApp* app = driver_.app(); app && app == before) {
      int64_t now = app->session().stage().now();
      if (now < then) clockWentBack_ = true;
      gameMs_ += now - then;
    }
    // The gate is looked at after every line: an animation that closes it again soon after it opened is
    // a new closing, not the same one.
    if (HeadlessApp* app = driver_.app(); !app || app->session().context().gateOpen() || away_ || offline_)
      closedSince_ = -1;
    else if (closedSince_ < 0)
      closedSince_ = app->session().stage().now();
    if (line.starts_with("background")) away_ = true;
    if (line.starts_with("foreground")) away_ = false;
    if (line == "network off") offline_ = true;
    if (line == "network on") offline_ = false;
  }

  std::string check() {
    if (clockWentBack_) return "the virtual clock went backwards";
    HeadlessApp* app = driver_.app();
    if (!app) return "";
    Session& s = app->session();
    Ads& ads = s.ads();
    int64_t now = s.stage().now();
    // The play clock counts on within a game; play again starts it over from the play page.
    if (ads.timerunss < lastTimerunss_ && ads.once) return "the play clock went backwards";
    lastTimerunss_ = ads.once ? ads.timerunss : 0;
    if (closedSince_ >= 0 && now - closedSince_ > kLongestClosedGateMs)
      return "the gate has been closed for " + std::to_string(now - closedSince_) + " ms";
    std::vector<std::string> broken = brokenInvariants(s);
    return broken.empty() ? "" : broken.front();
  }

  int fail(const std::string& why, int64_t step, std::ostream& report) {
    std::string file = options_.failureFile.empty()
                           ? "monkey-failure-" + std::to_string(options_.seed) + ".er"
                           : options_.failureFile;
    std::ofstream out(file);
    out << "# monkey seed " << options_.seed << ", step " << step << ": " << why << "\n";
    for (const std::string& line : lines_) out << line << "\n";
    report << "monkey: seed " << options_.seed << ", step " << step << ": " << why << "\n"
           << "monkey: the replay script (" << lines_.size() << " lines) is " << file
           << "; its last lines:\n";
    size_t from = lines_.size() > 20 ? lines_.size() - 20 : 0;
    for (size_t i = from; i < lines_.size(); ++i) report << "  " << lines_[i] << "\n";
    return 1;
  }

  MonkeyOptions options_;
  std::mt19937_64 random_;
  std::ostringstream quiet_;
  Driver driver_;
  std::vector<std::string> lines_;
  int64_t gameMs_ = 0;
  int relaunches_ = 0;
  int64_t stepsInRooms_ = 0;
  int32_t lastTimerunss_ = 0;
  int64_t closedSince_ = -1;
  bool clockWentBack_ = false;
  bool away_ = false;
  bool offline_ = false;
};

}  // namespace

int runMonkey(const MonkeyOptions& options, std::ostream& report) { return Monkey(options).run(report); }

}  // namespace er
