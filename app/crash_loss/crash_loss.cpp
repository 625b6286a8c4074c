#include "app/crash_loss/crash_loss.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "app/crash_loss/paced_script.h"
#include "app/crash_loss/played_timeline.h"
#include "app/driver/driver.h"
#include "app/driver/scratch_folder.h"

namespace er::crashloss {

namespace {

constexpr const char* kContinue[] = {"wait-until root.label == \"playpage\" 20000", "tap loadbtn", "wait 100",
                                     "wait-until gate == open 10000"};

// A continue of a checkpoint on a fresh launch, then the player's way back to where the script goes on
// (lines that may fail: the player only reopens what was open), then the script from `from` on.
struct Attempt {
  std::optional<MyVarFields> record;  // as the continue rebuilt it; none: the continue itself failed
  explore::SavedRecord saved;
  std::string screen;
  std::string failure;  // empty when the continue (and the script from `from` on) ran
};

Attempt attempt(const Checkpoint& c, const std::string& saveFileName, const std::vector<std::string>& lines,
                const std::vector<int>& origin, const std::vector<std::string>& wayBack, size_t from) {
  Attempt result;
  ScratchFolder folder;
  {
    std::ofstream file(folder.path() / saveFileName, std::ios::binary);
    file << c.text;
  }
  DriverOptions options;
  options.dataFolder = folder.path();
  Driver driver(options);
  std::ostringstream out, err;
  driver.setOutput(out, err);
  for (const char* line : kContinue)
    if (!driver.execute(line, 0)) return result.failure = "the continue failed: " + err.str(), result;
  result.record = driver.app()->session().myVar();
  result.saved = explore::savedRecord(*driver.app());
  result.screen = screenOf(*driver.app());
  for (const std::string& line : wayBack) driver.execute(line, 0);
  for (size_t i = from; i < lines.size(); ++i)
    if (!driver.execute(lines[i], origin[i])) {
      result.failure = err.str();
      break;
    }
  return result;
}

// The selection a screen shows, as the line that makes it again: a continue starts with none.
std::vector<std::string> selection(const std::string& screen) {
  const std::string mark = "\nselected md";
  size_t at = screen.find(mark);
  if (at == std::string::npos) return {};
  size_t end = screen.find('\n', at + 1);
  return {"select " +
          screen.substr(at + mark.size(), end == std::string::npos ? end : end - at - mark.size())};
}

bool same(const MyVarFields& a, const MyVarFields& b) {
  MyVarFields copy = b;
  return sameProgress(a, copy);
}

struct Lost {
  int64_t ms = 0;
  int takes = 0, uses = 0, solves = 0, clues = 0, sceneEntries = 0;

  bool any() const { return takes || uses || solves || clues; }
  Lost& atLeast(const Lost& o) {
    ms = std::max(ms, o.ms);
    takes = std::max(takes, o.takes);
    uses = std::max(uses, o.uses);
    solves = std::max(solves, o.solves);
    clues = std::max(clues, o.clues);
    sceneEntries = std::max(sceneEntries, o.sceneEntries);
    return *this;
  }
};

Lost lostBetween(const MyVarFields& live, const MyVarFields& restored);

// A checkpoint continued, and played on to the end of the script. First from a line after which the
// play held the record the continue rebuilt (the first such line from the one the checkpoint was
// written in, else the latest before it); then, as a player who continues inside a close-up that the
// continue does not reopen, from the last line whose screen the continue shows, replaying only the
// lines of that stretch that changed no progress (the way back in) and from the checkpoint's line on.
struct Continued {
  std::optional<MyVarFields> record;
  explore::SavedRecord saved;
  std::string failure;  // empty when the continued game reached the end of the script
};

Continued continueToTheEnd(const Checkpoint& c, const Timeline& t, const std::vector<std::string>& lines,
                           const std::vector<int>& origin) {
  constexpr size_t kTries = 4;
  Attempt first = attempt(c, t.saveFileName, lines, origin, {}, lines.size());
  Continued result{first.record, first.saved, first.failure};
  if (!first.record) return result;
  // Lines after which the play held this record, the first from the checkpoint's line on, then the
  // latest before it; those showing the continued screen first, and each other screen once.
  std::vector<size_t> sameRecord;
  for (size_t b = c.line; b < t.lineEnds.size(); ++b)
    if (same(t.states[t.lineEnds[b]].record, *first.record)) sameRecord.push_back(b);
  for (size_t b = c.line; b-- > 0;)
    if (same(t.states[t.lineEnds[b]].record, *first.record)) sameRecord.push_back(b);
  std::vector<size_t> from;
  std::set<std::string> screens;
  for (bool shown : {true, false})
    for (size_t b : sameRecord)
      if ((t.lineScreens[b] == first.screen) == shown && from.size() < kTries &&
          screens.insert(t.lineScreens[b]).second)
        from.push_back(b + 1);
  for (size_t f : from) {
    Attempt a = attempt(c, t.saveFileName, lines, origin, selection(t.lineScreens[f - 1]), f);
    if (a.failure.empty()) return result.failure.clear(), result;
    if (result.failure.empty())
      result.failure =
          "played on from line " + std::to_string(f < origin.size() ? origin[f] : 0) + ": " + a.failure;
  }
  std::vector<std::string> wayBack;
  for (size_t b = std::min(c.line, t.lineScreens.size()); b-- > 0;) {
    if (t.lineScreens[b] != first.screen) continue;
    for (size_t i = b + 1; i <= c.line; ++i) {
      const MyVarFields& before = t.states[t.lineEnds[i - 1]].record;
      if (lines[i].rfind("expect ", 0) == 0) continue;
      if (!lostBetween(t.states[t.lineEnds[i]].record, before).any()) {
        wayBack.push_back(lines[i]);
      } else {
        // The item chosen for that use, which selecting again would put down.
        auto chosen = std::find_if(wayBack.rbegin(), wayBack.rend(),
                                   [](const std::string& l) { return l.rfind("wait", 0) != 0; });
        if (chosen != wayBack.rend() && chosen->rfind("select ", 0) == 0)
          wayBack.erase(std::next(chosen).base());
      }
    }
    Attempt a = attempt(c, t.saveFileName, lines, origin, wayBack, c.line + 1);
    if (a.failure.empty()) return result.failure.clear(), result;
    break;
  }
  if (from.empty() && result.failure.empty())
    result.failure = "no line of the script leaves the game with the continued record\n";
  return result;
}

int doneOnlyIn(const List& live, const List& restored) {
  int n = 0;
  for (size_t i = 1; i < live.size(); ++i) n += isDone(live, long(i)) && !isDone(restored, long(i));
  return n;
}

int heldOnlyIn(const List& live, const List& restored) {
  int n = 0;
  for (const Value& v : live) n += std::find(restored.begin(), restored.end(), v) == restored.end();
  return n;
}

// What the player had that the continued game does not hold.
Lost lostBetween(const MyVarFields& live, const MyVarFields& restored) {
  Lost l;
  l.takes = doneOnlyIn(live.ObjArr, restored.ObjArr);
  l.uses = doneOnlyIn(live.HitArr, restored.HitArr);
  for (List MyVarFields::*pieces : {&MyVarFields::BlackArr, &MyVarFields::WhiteArr, &MyVarFields::BlueArr,
                                    &MyVarFields::ScrewArr, &MyVarFields::CutArr, &MyVarFields::SilverArr})
    l.uses += doneOnlyIn(live.*pieces, restored.*pieces);
  for (size_t i = 1; i < live.PuzzleArr.size(); ++i)
    l.solves +=
        at(live.PuzzleArr, long(i)) == Value("Done") && !(at(restored.PuzzleArr, long(i)) == Value("Done"));
  l.clues = doneOnlyIn(live.openArr, restored.openArr) + heldOnlyIn(live.clueArr, restored.clueArr);
  return l;
}

std::string percent(int part, int whole) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << (whole ? 100.0 * part / whole : 0.0) << " %";
  return s.str();
}

}  // namespace

int measureCrashLoss(const std::vector<std::string>& script, const Options& options, std::ostream& out,
                     std::ostream& err) {
  std::vector<int> origin;
  const std::vector<std::string> lines = paced(script, options.paceMs, &origin);
  const Timeline t = playTimeline(lines, origin);
  if (!t.failure.empty()) return err << "the script failed as it was played: " << t.failure, 1;

  const int sample = std::max(1, options.sample);
  std::vector<const KillPoint*> measured;
  for (size_t i = 0; i < t.points.size(); i += size_t(sample)) measured.push_back(&t.points[i]);

  // Each checkpoint a measured kill finds, continued once.
  std::set<int> found;
  for (const KillPoint* p : measured)
    if (p->checkpoint >= 0) found.insert(p->checkpoint);
  std::vector<std::optional<Continued>> continued(t.checkpoints.size());
  int failures = 0, finished = 0;
  std::vector<std::string> notPlayedOn;
  for (int c : found) {
    continued[size_t(c)] = continueToTheEnd(t.checkpoints[size_t(c)], t, lines, origin);
    const Continued& r = *continued[size_t(c)];
    const int writtenAt = origin[t.checkpoints[size_t(c)].line];
    const std::string where = "the checkpoint written during line " + std::to_string(writtenAt) + " (" +
                              script[size_t(writtenAt - 1)] + ")";
    if (!r.record) {
      failures += 1;
      err << where << ": " << r.failure;
      continue;
    }
    if (r.failure.empty())
      finished += 1;
    else
      notPlayedOn.push_back(where + ": " + r.failure.substr(0, r.failure.find('\n') + 1));
    // A continue may finish what the checkpoint's moment had begun (a view the record names opens).
    if (!same(t.states[t.checkpoints[size_t(c)].state].record, *r.record)) {
      explore::SavedRecord live = t.checkpoints[size_t(c)].live, saved = r.saved;
      live.erase("gamedeactive");  // follows the app's place on the device, not the player
      saved.erase("gamedeactive");
      out << "note: " << where << " continues to another record than the game held when it was written:"
          << explore::recordDifferences(live, saved) << "\n";
    }
  }
  Lost worst, most;
  const KillPoint* worstAt = nullptr;
  int64_t sumMs = 0;
  int over = 0;
  for (const KillPoint* p : measured) {
    const MyVarFields& fresh = t.states.front().record;
    const Continued* c = p->checkpoint >= 0 ? &*continued[size_t(p->checkpoint)] : nullptr;
    if (c && !c->record) continue;  // counted among the failures
    const MyVarFields& restored = c ? *c->record : fresh;
    // The latest record of the play that the continue gives back; a continue further on loses nothing.
    std::optional<size_t> match;
    for (size_t k = p->state + 1; k-- > 0;)
      if (same(t.states[k].record, restored)) {
        match = k;
        break;
      }
    bool ahead = false;
    for (size_t k = p->state + 1; !match && k < t.states.size() && !ahead; ++k)
      ahead = same(t.states[k].record, restored);
    if (!match && !ahead) {
      failures += 1;
      err << "a kill during line " << origin[p->line] << " continues to a record the play never held\n";
      continue;
    }
    Lost l;
    if (match && *match < p->state) {
      l = lostBetween(t.states[p->state].record, restored);
      l.ms = p->at - t.states[*match + 1].from;
      for (size_t k = *match + 1; k <= p->state; ++k)
        l.sceneEntries += t.states[k].record.lastFrame != t.states[k - 1].record.lastFrame;
    }
    sumMs += l.ms;
    over += l.ms > options.promisedMs;
    if (!worstAt || l.ms > worst.ms) worst = l, worstAt = p;
    most.atLeast(l);
  }

  // The figures, one "what: value" a line (scripts/figures copies them into the README).
  const int n = int(measured.size());
  const int64_t playedSeconds = t.points.empty() ? 0 : t.points.back().at / 1000;
  out << "kill points measured: " << n << " ("
      << (sample == 1 ? "every one" : "one in " + std::to_string(sample)) << " of the " << t.points.size()
      << " frames and commands of " << playedSeconds << " s of play, " << options.paceMs
      << " ms between actions)\n";
  out << "worst loss: " << worst.ms << " ms";
  if (worstAt)
    out << " (a kill during line " << origin[worstAt->line] << ": "
        << script[size_t(origin[worstAt->line] - 1)] << ")";
  out << "\n";
  out << "kills losing more than " << options.promisedMs << " ms: " << over << " (" << percent(over, n)
      << ")\n";
  out << "mean loss: " << (n ? sumMs / n : 0) << " ms\n";
  out << "most lost by one kill: " << most.takes << " take, " << most.uses << " use, " << most.solves
      << " solve, " << most.clues << " clue, " << most.sceneEntries << " scene entry\n";
  out << "checkpoints continued: " << found.size() << " of " << t.checkpoints.size() << " written; "
      << finished << " played on to the end of the script, " << notPlayedOn.size()
      << " on a screen from which the script does not go on\n";
  for (const std::string& s : notPlayedOn) out << "  " << s;
  if (worst.ms > options.promisedMs) {
    err << "a kill loses " << worst.ms << " ms of play, more than " << options.promisedMs << " ms\n";
    failures += 1;
  }
  return failures ? 1 : 0;
}

}  // namespace er::crashloss
