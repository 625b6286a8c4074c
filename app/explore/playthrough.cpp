#include "app/explore/playthrough.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <unordered_map>

#include "app/driver/driver.h"
#include "app/driver/scratch_folder.h"
#include "app/explore/actions.h"
#include "app/explore/invariants.h"
#include "app/explore/puzzle_solutions.h"
#include "app/explore/route_memory.h"
#include "app/explore/saved_record.h"
#include "shell/ads.h"

namespace er::explore {

namespace {

constexpr const char* kFinalPage = "finalpages";
constexpr int kSettleMs = 100;  // a player's pause between two touches
// How often a player who has read a face's clue makes the next move of its solution rather than
// something else on the screen.
constexpr double kSolveChance = 0.85;
constexpr int kMostSolutionSteps = 64;
// Per action, the chance that the app is sent away, killed and continued; each seed picks one.
// Now and then a player does something at random, whatever has been tried.
constexpr double kWhimChance = 0.05;
constexpr double kInterruptChances[] = {0.0, 0.002, 0.006, 0.02};

// The fields whose change is progress; moving between screens changes none of them. Compared, never
// printed, after every step: held as copies, compared in place, copied again only when they changed.
class Progress {
 public:
  bool sameAs(const MyVarFields& my) const {
    if (!taken_) return false;
    for (List MyVarFields::*l : kLists)
      if (!sameList(my.*l, *taken_.*l)) return false;
    for (int32_t MyVarFields::*c : kCounts)
      if (my.*c != *taken_.*c) return false;
    return true;
  }
  void take(const MyVarFields& my) {
    if (!taken_) taken_ = std::make_unique<MyVarFields>();
    for (List MyVarFields::*l : kLists)
      if (!sameList(my.*l, *taken_.*l)) *taken_.*l = my.*l;
    for (int32_t MyVarFields::*c : kCounts) *taken_.*c = my.*c;
  }

 private:
  using F = MyVarFields;
  static constexpr List F::*kLists[] = {&F::ObjArr,   &F::HitArr, &F::openArr, &F::PuzzleArr, &F::BlackArr,
                                        &F::WhiteArr, &F::MArr1,  &F::MArr2,   &F::MArr3,     &F::MArr4,
                                        &F::MArr5,    &F::MArr6,  &F::MArr7,   &F::MArr8,     &F::MArr9,
                                        &F::MArr10,   &F::array};
  static constexpr int32_t F::*kCounts[] = {&F::BlackCount, &F::WhiteCount};
  std::unique_ptr<MyVarFields> taken_;  // only the fields above are kept up to date; null: none taken
};

std::string heldAndLeft(const MyVar& my) {
  std::string s = "items held " + Value(my.array).toString() + "; lists left:";
  for (int k = 1; k <= 10; ++k) {
    std::string name = "MArr" + std::to_string(k);
    Value v = *my.get(name);
    if (v.list().size() > 1) s += " " + name + " " + v.toString();
  }
  s += "; puzzles " + Value(my.PuzzleArr).toString();
  return s;
}

// A new game keeps its saves in memory until its first kill; a run from a save starts from its file.
DriverOptions optionsFor(std::unique_ptr<ScratchFolder>& folder, const std::string& save) {
  // Each continue after a kill reads the real file store; between kills the saves stay in memory.
  if (save.empty()) return {.memoryAfterRelaunch = true, .hitLog = false};
  folder = std::make_unique<ScratchFolder>();
  std::ofstream(folder->path() / "morvath31kel.json", std::ios::binary) << save;
  return DriverOptions{.dataFolder = folder->path(), .hitLog = false};
}

class Playthrough {
 public:
  explicit Playthrough(const RunSettings& s)
      : settings_(s), rng_(s.seed), driver_(optionsFor(folder_, s.save)) {
    report_.seed = s.seed;
    report_.fromSave = !s.save.empty();
    driver_.setOutput(out_, err_);
    interruptChance_ = kInterruptChances[below(std::size(kInterruptChances))];
  }

  RunReport play() {
    if (run()) report_.finished = true;
    if (HeadlessApp* app = driver_.app()) report_.virtualMs += app->session().stage().now();
    report_.states = int(memory_.screens());
    report_.rounds = memory_.rounds();
    return std::move(report_);
  }

 private:
  size_t below(size_t n) { return n ? size_t(rng_() % n) : 0; }
  bool chance(double p) { return double(rng_() >> 11) * 0x1.0p-53 < p; }

  Session& session() { return driver_.app()->session(); }

  bool fail(const std::string& why) {
    report_.failure = why;
    return false;
  }

  // One driver line, kept for the script. A line that fails is a failure of the run, with the driver's
  // own message.
  bool exec(const std::string& line) {
    report_.script.push_back(line);
    err_.str("");
    if (driver_.execute(line, int(report_.script.size()))) return true;
    std::string message = err_.str();
    while (!message.empty() && message.back() == '\n') message.pop_back();
    return fail(message.empty() ? "line " + std::to_string(report_.script.size()) + " failed: " + line
                                : message);
  }

  // A pause after a touch; a closed gate is waited out, for at most the limit.
  bool settle() {
    if (!exec("wait " + std::to_string(kSettleMs))) return false;
    if (session().context().gateOpen()) return true;
    if (!exec("wait-until gate == open " + std::to_string(settings_.gateLimitMs))) {
      report_.failure = "the input gate stayed closed for more than " +
                        std::to_string(settings_.gateLimitMs / 1000) + " s of game time on " +
                        session().stage().root().currentLabel() + "\n" + report_.failure;
      return false;
    }
    return true;
  }

  bool perform(const Action& a) {
    for (const std::string& line : linesOf(a))
      if (!exec(line) || !settle()) return false;
    return true;
  }

  // A player who knows the solution plays it through: step after step while the face offers one.
  bool solveFace(Action step) {
    for (int n = 0; n < kMostSolutionSteps; ++n) {
      if (!perform(step) || !healthy()) return false;
      Session& s = session();
      std::optional<Action> next = solutionStep(s.stage(), s.myVar(), reachableControls(s.stage()));
      if (!next) break;
      step = *next;
    }
    return true;
  }

  // What must hold after every step: the invariants, and no content error on the stage.
  bool healthy() {
    Session& s = session();
    if (std::optional<std::string> broken = watch_.check(s.myVar(), s.stage().root()))
      return fail("invariant broken: " + *broken);
    const std::vector<std::string>& errors = s.stage().errors();
    if (errors.size() > errorsSeen_) return fail("content error: " + errors[errorsSeen_]);
    return true;
  }

  // The app goes to the background, dies there and is continued from the play page; the continued game
  // must hold every saved field as it stood when the app went away.
  bool interrupt() {
    report_.interruptions += 1;
    if (!exec("background")) return false;
    SavedRecord before = savedRecord(*driver_.app());
    report_.virtualMs += session().stage().now();
    if (!exec("kill") || !exec("relaunch")) return false;
    errorsSeen_ = 0;
    if (!exec("wait-until root.label == \"playpage\" 20000") || !exec("tap loadbtn") || !settle())
      return false;
    std::string differs = recordDifferences(before, savedRecord(*driver_.app()));
    if (!differs.empty()) return fail("the continued game differs from the saved one:" + differs);
    return true;
  }

  // A saved game is continued as a player would; one the play page does not offer is no run at all.
  bool start() {
    if (!exec("wait-until root.label == \"playpage\" 20000")) return false;
    if (settings_.save.empty()) return exec("tap play_btn") && settle() && exec("tap next_btn") && settle();
    if (!exec("wait-until loadbtn.frame == 2 10")) {
      report_.saveRefused = true;
      return fail("the play page offers no continue from the save: " + report_.failure);
    }
    return exec("tap loadbtn") && settle();
  }

  bool run() {
    if (!driver_.app()) return fail("the app did not start");
    if (!start()) return false;
    Progress progress, progressAtChoice;
    int lastProgress = 0;
    bool changedSinceChoice = false;
    for (int n = 0;; ++n) {
      report_.actions = n;
      Session& s = session();
      if (!healthy()) return false;
      if (s.stage().root().currentLabel() == kFinalPage) return true;
      if (!progress.sameAs(s.myVar())) {
        progress.take(s.myVar());
        lastProgress = n;
        changedSinceChoice = true;
      }
      if (n - lastProgress >= settings_.stallActions)
        return fail("soft-lock: nothing changed for " + std::to_string(n - lastProgress) + " actions on " +
                    s.stage().root().currentLabel() + " (open view " + std::to_string(s.myVar().TopCount) +
                    (s.myVar().HitClip ? ", shown" : ", none shown") + "); " + heldAndLeft(s.myVar()));
      if (n >= settings_.maxActions)
        return fail("the final page was not reached after " + std::to_string(n) + " actions; " +
                    heldAndLeft(s.myVar()));
      if (chance(interruptChance_)) {
        memory_.lost();
        if (!interrupt() || !healthy()) return false;
        continue;
      }
      std::vector<Control> controls = reachableControls(s.stage());
      if (std::optional<Action> solve = solutionStep(s.stage(), s.myVar(), controls);
          solve && chance(kSolveChance)) {
        memory_.lost();
        if (!solveFace(*solve)) return false;
        continue;
      }
      std::vector<Action> actions = possibleActions(controls, itemsInStrip(s.stage(), s.myVar()));
      if (actions.empty()) {
        memory_.lost();
        if (!exec("wait 1000")) return false;
        continue;
      }
      std::string screen = s.stage().root().currentLabel();
      for (const Action& a : actions)
        if (a.lines.size() == 1 && a.lines[0].rfind("tap", 0) == 0) {
          screen += '|';
          screen += a.key;
        }
      // Nothing has run since the top of the step: the record is as `progress` took it.
      // With no change of progress since the last choice, the record still holds what it held then.
      memory_.arrived(screen, changedSinceChoice && !progressAtChoice.sameAs(s.myVar()));
      if (changedSinceChoice) progressAtChoice.take(s.myVar());
      changedSinceChoice = false;
      if (!perform(memory_.choose(screen, actions, chance(kWhimChance)))) return false;
    }
  }

  RunSettings settings_;
  std::mt19937_64 rng_;
  double interruptChance_ = 0;
  std::ostringstream out_, err_;
  std::unique_ptr<ScratchFolder> folder_;  // before the driver, whose app saves into it
  Driver driver_;
  RunReport report_;
  InvariantWatch watch_;
  size_t errorsSeen_ = 0;
  RouteMemory memory_{[this](size_t n) { return below(n); }};
};

}  // namespace

RunReport playthrough(const RunSettings& settings) { return Playthrough(settings).play(); }

std::string replayScript(const RunReport& report) {
  std::ostringstream s;
  s << "# Explorer run, seed " << report.seed << ", " << report.actions << " actions\n";
  if (report.fromSave) s << "# continued from a save: replay with --data-dir on a folder holding it\n";
  std::istringstream why(report.failure.empty() ? "reached the final page" : report.failure);
  for (std::string line; std::getline(why, line);) s << "# " << line << "\n";
  for (const std::string& line : report.script) s << line << "\n";
  return s.str();
}

}  // namespace er::explore
