#include "app/driver/driver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>

#include "app/driver/by_keys.h"
#include "inventory/inventory.h"
#include "shell/ads.h"

namespace er {

namespace {

constexpr int64_t kDefaultWaitLimitMs = 60000;

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// `#` starts a comment at the start of a line or after a blank, outside a quoted text; elsewhere it is
// part of a word (`@Class#2`).
std::string withoutComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // Inside quotes a backslash takes the next character with it, so \" does not close the text
    // and a # after it still belongs to the text.
    if (quoted && c == '\\')
      ++i;
    else if (c == '"')
      quoted = !quoted;
    else if (c == '#' && !quoted && (i == 0 || isBlank(line[i - 1])))
      return line.substr(0, i);
  }
  return line;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !isBlank(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// About eleven and a half days of game time. Idle stretches cost nothing, but the play clock ticks every
// second of a game, so a wait must end in a time a script can wait for.
constexpr int64_t kLongestWaitMs = 1000000000;

std::optional<int64_t> milliseconds(const std::string& word) {
  // At most 15 digits, so strtoll cannot overflow. Such a number can still be longer than the
  // longest wait, which the callers check to give a message of its own. "-5" and "1.5" are
  // refused.
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 15)
    return std::nullopt;
  return std::strtoll(word.c_str(), nullptr, 10);
}

std::string tooLong(int64_t ms) {
  return std::to_string(ms) + " ms is longer than the longest wait, " + std::to_string(kLongestWaitMs) +
         " ms";
}

StepFailure problem(std::string message) { return StepFailure{"", "", std::move(message)}; }

}  // namespace

const Driver::Command Driver::kCommands[] = {
    {"wait", 1, "MS", &Driver::wait},
    {"wait-until", kRestOfLine, "EXPR [MS]", &Driver::waitUntil},
    {"tap", kRestOfLine, "PATH", &Driver::tap},
    {"press", kRestOfLine, "PATH", &Driver::press},
    {"release", kRestOfLine, "PATH", &Driver::release},
    {"tap-at", 2, "X Y", &Driver::tapAt},
    {"pointer", 3, "down|move|up X Y", &Driver::pointerAt},
    {"select", 1, "N", &Driver::select},
    {"background", 0, "", &Driver::background},
    {"foreground", 0, "", &Driver::foreground},
    {"network", 1, "off|on", &Driver::network},
    {"back", 0, "", &Driver::back},
    {"speech", 1, "on|off", &Driver::speech},
    {"quit", 0, "", &Driver::quit},
    {"kill", 0, "", &Driver::kill},
    {"relaunch", 0, "", &Driver::relaunch},
    {"expect", kRestOfLine, "EXPR", &Driver::expect},
    {"dump", 1, "state|tree|store|log", &Driver::dump},
    {"clear-log", 0, "", &Driver::clearLog},
    {"service", kRestOfLine, "WHAT CHANGE", &Driver::service},
    {"shot", 1, "FILE.png", &Driver::shot},
    {"key", kRestOfLine, "NAME [down|up]", &Driver::key},
    {"focus-to", kRestOfLine, "PATH", &Driver::focusTo},
    {"store-seed", kRestOfLine, "{JSON}", &Driver::storeSeed, true},
    {"store-seed-file", kRestOfLine, "PATH", &Driver::storeSeedFile, true},
};

Driver::Driver(DriverOptions options) : options_(std::move(options)), out_(&std::cout), err_(&std::cerr) {
  folder_ = options_.dataFolder;
  if (folder_.empty() && !options_.fileStore) {
    memory_ = std::make_unique<MemoryStoreProvider>();
  } else if (folder_.empty()) {
    scratch_ = std::make_unique<ScratchFolder>();
    folder_ = scratch_->path();
  }
}

// The app goes before the scratch folder it saves to, and after the recording has its end.
Driver::~Driver() {
  if (recording_) recording_->finish();
  app_.reset();
}

void Driver::setOutput(std::ostream& out, std::ostream& err) {
  out_ = &out;
  err_ = &err;
}

void Driver::launch() {
  std::function<Platform(const Platform&)> through;
  if (!options_.record.empty()) {
    // Each launch is recorded afresh, so the file holds the last one, standing alone from its start.
    recording_.reset();
    recordFile_ = std::make_unique<RecordingFile>(options_.record);
    if (!recordFile_->opened()) *err_ << "elevenrooms: cannot record into " << options_.record << "\n";
    through = [this](const Platform& doubles) {
      recording_ = std::make_unique<PlayRecording>(
          doubles, "Eleven Rooms, a driver script recorded as the window records a game",
          recordFile_->opened() ? recordFile_->sink() : Recorder::Sink{}, options_.record);
      return recording_->platform();
    };
  }
  auto prepare = [this](MemoryPlatform& doubles) {
    const ServiceSettings& s = serviceSettings_;
    doubles.adService.setSupported(s.ads);
    doubles.video.setSupported(s.video);
    doubles.rating.setSupported(s.rating);
    doubles.adService.setAnswers(s.adAnswers);
    doubles.video.setAnswers(s.videoAnswers);
  };
  app_ = memory_ ? std::make_unique<HeadlessApp>(*memory_, gameLibrary(), prepare, through)
                 : std::make_unique<HeadlessApp>(folder_, gameLibrary(), prepare, through);
  if (through && recording_) {
    recording_->attach(session());
    app_->ending = [this] { recording_->finish(); };
  }
  errorsShown_ = 0;
  session().stage().errorSink = [this](const std::string& message) {
    *err_ << "elevenrooms: " << message << "\n";
  };
}

void Driver::say(const std::string& line) {
  if (options_.echo) *out_ << line << "\n";
}

int Driver::run(std::istream& script, std::ostream& out, std::ostream& err) {
  // The streams are the caller's for this run only; later output (content errors of a test that goes
  // on with the app) returns to the previous ones.
  struct Restore {
    Driver& d;
    std::ostream *out, *err;
    ~Restore() { d.setOutput(*out, *err); }
  } restore{*this, out_, err_};
  setOutput(out, err);
  if (!memory_ && folder_.empty()) {
    err << "elevenrooms: no temporary folder for the saves could be made\n";
    return 1;
  }
  std::string line;
  for (int n = 1; std::getline(script, line); ++n)
    if (!execute(line, n)) return 1;
  return 0;
}

bool Driver::execute(const std::string& rawLine, int lineNo) {
  ByKeys keys = options_.byKeys ? playedByKeys(trim(withoutComment(rawLine))) : ByKeys{};
  if (keys.lines.size() < 2) return executeLine(rawLine, lineNo);
  for (size_t i = 0; i < keys.lines.size(); ++i) {
    bool enter = i + 1 == keys.lines.size();
    if (enter && keys.selects && app() && session().inventory().selected(keys.selects)) break;
    if (!executeLine(keys.lines[i], lineNo)) return false;
  }
  return true;
}

bool Driver::executeLine(const std::string& rawLine, int lineNo) {
  lineNo_ = lineNo;
  std::string raw = rawLine;
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  std::string line = trim(withoutComment(raw));
  if (line.empty()) {
    // A comment line is the demo's narration.
    if (std::string t = trim(raw); !t.empty()) say(t);
    return true;
  }
  say("> " + line);

  auto report = [&](const StepFailure& f) {
    *err_ << "line " << lineNo << ": " << line << "\n";
    if (!f.problem.empty()) {
      *err_ << "  error: " << f.problem << "\n";
    } else {
      *err_ << "  expected: " << f.expected << "\n";
      *err_ << "  found: " << f.found << "\n";
    }
    return false;
  };

  size_t cut = 0;
  while (cut < line.size() && !isBlank(line[cut])) ++cut;
  std::string name = line.substr(0, cut);
  Args args{words(line.substr(cut)), trim(line.substr(cut))};

  const Command* command = nullptr;
  for (const Command& c : kCommands)
    if (name == c.name) command = &c;
  if (!command) return report(problem("unknown command \"" + name + "\""));
  if (command->beforeLaunch) {
    if (app_ && app_->running())
      return report(problem(name + " lays out the save a launch finds: it goes before the first command "
                                   "that starts the app, or after quit or kill"));
  } else {
    launchIfDue();
    if (!app_) return report(problem("the app did not start"));
  }
  if (!endedBy_.empty() && name != "relaunch" && !command->beforeLaunch)
    return report(problem("the app has ended (" + endedBy_ + "); only relaunch may follow"));

  if (command->arity == kRestOfLine ? args.rest.empty()
                                    : args.words.size() != static_cast<size_t>(command->arity))
    return report(
        problem("usage: " + std::string(command->name) + (*command->usage ? " " : "") + command->usage));
  if (Step failed = (this->*command->handler)(args)) return report(*failed);
  if (command->beforeLaunch) return true;
  deliverServiceEvents();
  followFocus();
  if (options_.present && app()) options_.present(session().stage());
  return true;
}

void Driver::deliverServiceEvents() {
  // execute also comes here after quit and kill, when app_ still points to the ended app; hence
  // the test on running().
  if (app_ && app_->running()) doubles().deliverServiceEvents();
}

// Frame by frame, so that the services' answers arrive between frames as an outside service's would.
void Driver::advance(int64_t ms) {
  Stage& stage = session().stage();
  if (ms <= 0) {
    stage.advance(0);
    deliverServiceEvents();
    followFocus();
    return;
  }
  // Whether the doubles surely hold no event: their last delivery, within this wait, found none.
  bool noEventQueued = false;
  for (int64_t left = ms; left > 0;) {
    int64_t nextTick = (stage.frameTicks() + 1) * 1000 / stage.fps();
    int64_t step = std::clamp<int64_t>(nextTick - stage.now(), 1, left);
    // With no frame to show and no answer waiting, the frames before the next due moment change nothing:
    // one step crosses them, to the frame boundary at or after that moment, as the frames would.
    if (!options_.present && noEventQueued) {
      int64_t due = stage.msUntilDue();
      int64_t at = stage.now() + (due < 0 ? left : due);
      int64_t tick = (at * stage.fps() + 999) / 1000;  // the first tick at or after `at`
      step = std::clamp<int64_t>(tick * 1000 / stage.fps() - stage.now(), step, left);
    }
    stage.advance(step);
    left -= step;
    noEventQueued = app_->running() && doubles().deliverServiceEvents() == 0;
    followFocus();
    if (options_.present) options_.present(stage);
  }
}

Driver::Step Driver::wait(const Args& a) {
  std::optional<int64_t> ms = milliseconds(a.words[0]);
  if (!ms) return problem("wait takes a time in whole milliseconds, found \"" + a.words[0] + "\"");
  if (*ms > kLongestWaitMs) return problem(tooLong(*ms));
  advance(*ms);
  return std::nullopt;
}

Driver::Step Driver::waitUntil(const Args& a) {
  ParsedExpectation parsed = parseExpectation(a.rest);
  if (!parsed.expectation) return problem(parsed.error);
  int64_t limit = kDefaultWaitLimitMs;
  if (!parsed.rest.empty()) {
    std::optional<int64_t> ms = milliseconds(parsed.rest);
    if (!ms)
      return problem("a time limit in whole milliseconds expected after the expression, found \"" +
                     parsed.rest + "\"");
    if (*ms > kLongestWaitMs) return problem(tooLong(*ms));
    limit = *ms;
  }
  const Expectation& e = *parsed.expectation;
  std::string found;
  if (check(e, nullptr)) return std::nullopt;
  Stage& stage = session().stage();
  // One frame tick at a time, landing on the tick times themselves (k * 1000 / fps).
  for (int64_t waited = 0; waited < limit;) {
    int64_t nextTick = (stage.frameTicks() + 1) * 1000 / stage.fps();
    int64_t step = std::clamp<int64_t>(nextTick - stage.now(), 1, limit - waited);
    advance(step);
    waited += step;
    // What was read instead is only told once the wait is over.
    if (check(e, nullptr)) return std::nullopt;
  }
  check(e, &found);
  return StepFailure{e.text + " within " + std::to_string(limit) + " ms",
                     found + " after " + std::to_string(limit) + " ms", ""};
}

Driver::Step Driver::expect(const Args& a) {
  ParsedExpectation parsed = parseExpectation(a.rest);
  if (!parsed.expectation) return problem(parsed.error);
  // Unlike wait-until, expect takes no time limit; one written by mistake is reported rather than
  // ignored.
  if (!parsed.rest.empty()) return problem("unexpected \"" + parsed.rest + "\" after the expression");
  std::string found;
  if (check(*parsed.expectation, &found)) return std::nullopt;
  return StepFailure{parsed.expectation->text, found, ""};
}

Driver::Step Driver::background(const Args&) {
  doubles().lifecycle.deactivate();
  return std::nullopt;
}

Driver::Step Driver::foreground(const Args&) {
  doubles().lifecycle.activate();
  return std::nullopt;
}

Driver::Step Driver::network(const Args& a) {
  const std::string& state = a.words[0];
  if (state != "on" && state != "off") return problem("usage: network off|on");
  doubles().network.setConnected(state == "on");
  return std::nullopt;
}

Driver::Step Driver::back(const Args&) {
  doubles().lifecycle.key(kBackKey);
  return std::nullopt;
}

Driver::Step Driver::quit(const Args&) {
  app_->quit();
  // Kept for the message that a later line gets if it is not relaunch. The app object itself stays
  // until relaunch or the destructor.
  endedBy_ = "quit at line " + std::to_string(lineNo_);
  return std::nullopt;
}

Driver::Step Driver::kill(const Args&) {
  app_->kill();
  endedBy_ = "killed at line " + std::to_string(lineNo_);
  return std::nullopt;
}

Driver::Step Driver::relaunch(const Args&) {
  if (endedBy_.empty()) return problem("the app is still running: quit or kill it before relaunch");
  app_.reset();
  std::vector<std::string> names;
  if (memory_)
    for (const auto& [name, store] : memory_->stores()) names.push_back(name);
  if (memory_ && !savesToFiles()) return problem("the saves could not be written to a temporary folder");
  if (options_.memoryAfterRelaunch && !names.empty())
    if (std::string fault = savesFromFiles(names); !fault.empty())
      return problem("the saves written for the relaunch could not be read back: " + fault);
  endedBy_.clear();
  hits_.clear();
  launch();
  return std::nullopt;
}

// A continue after a kill reads the real store, as the crash-loss figures and the kill harnesses need.
bool Driver::savesToFiles() {
  scratch_ = std::make_unique<ScratchFolder>();
  if (scratch_->path().empty()) return false;
  folder_ = scratch_->path();
  FileStoreProvider files(folder_);
  for (const auto& [name, store] : memory_->stores()) {
    if (store->flushCount() == 0) continue;  // never written: no file, as on disk
    FileStore& file = files.open(name);
    for (const std::string& key : store->device().keys()) file.write(key, *store->device().find(key));
    if (!file.flush()) return false;
  }
  memory_.reset();
  return true;
}

std::string Driver::savesFromFiles(const std::vector<std::string>& names) {
  auto memory = std::make_unique<MemoryStoreProvider>();
  {
    FileStoreProvider files(folder_);
    for (const std::string& name : names) {
      if (!std::filesystem::exists(folder_ / (name + ".json"))) continue;  // never written: none to read
      FileStore& file = files.open(name);
      // The file was written by the store a moment ago: one it cannot read back is a fault of the store.
      if (std::string damage = file.damageReport(); !damage.empty()) return damage;
      MemoryStore& store = memory->open(name);
      for (const std::string& key : file.keys()) store.write(key, file.read(key));
      if (!store.flush()) return "the saves read back could not be kept in memory";
    }
  }
  memory_ = std::move(memory);
  scratch_.reset();
  folder_.clear();
  return "";
}

Driver::Step Driver::clearLog(const Args&) {
  doubles().clearLogs();
  hits_.clear();
  // The stage's error list is left as it is; only the mark moves to its present end.
  errorsShown_ = session().stage().errors().size();
  return std::nullopt;
}

}  // namespace er
