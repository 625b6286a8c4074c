/*
 * Plays a batch of playthroughs with consecutive seeds, one after another, and reports on them as
 * it goes. A save, if given, is read once up front and its text is handed to each run. Results,
 * replay scripts and the closing figures go to `out`, while the progress line and the
 * unreadable-save message go to `err`. A failed run does not stop the batch; it only counts
 * towards the return value.
 */
#include "app/explore/explorer.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/explore/playthrough.h"

namespace er::explore {

namespace {

// The continues after kills write their saves through the real file store with its syncs: in memory
// where there is memory to spare, unless the caller chose a folder for temporary files.
void temporaryFilesInMemory() {
  std::error_code ec;
  const char* chosen = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. The error_code overload keeps a missing /dev/shm from
  // throwing, and access() rules out one that exists but cannot be written.
  if ((!chosen || !*chosen) && std::filesystem::is_directory("/dev/shm", ec) &&
      ::access("/dev/shm", W_OK) == 0)
    ::setenv("TMPDIR", "/dev/shm", 1);
}

}  // namespace

int explore(const ExploreOptions& options, std::ostream& out, std::ostream& err) {
  temporaryFilesInMemory();
  std::string save;
  if (!options.fromSave.empty()) {
    std::ifstream file(options.fromSave, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file must be refused here, because playthrough() takes an empty save text to mean a
    // new game and would quietly explore the wrong thing.
    if (!file || text.str().empty()) {
      err << "explore: cannot read the save " << options.fromSave.string() << "\n";
      return 2;
    }
    save = text.str();
  }
  const auto started = std::chrono::steady_clock::now();
  int failed = 0;
  long long actions = 0, interruptions = 0, virtualMs = 0;
  for (int i = 0; i < options.runs; ++i) {
    RunSettings settings;
    // With firstSeed 10 and runs 3 the seeds are 10, 11 and 12, so one run can be repeated alone
    // by starting at its seed.
    settings.seed = options.firstSeed + uint64_t(i);
    settings.save = save;
    RunReport r = playthrough(settings);
    actions += r.actions;
    interruptions += r.interruptions;
    virtualMs += r.virtualMs;
    out << "run " << r.seed << ": " << (r.finished ? "final page" : "FAILED") << ", " << r.actions
        << " actions, " << r.states << " screens, " << r.rounds << " rounds\n";
    if (!r.finished) {
      failed += 1;
      out << "seed " << r.seed << ": FAILED after " << r.actions << " actions, " << r.states
          << " states: " << r.failure << "\n";
      std::string script = replayScript(r);
      if (!options.failureDir.empty()) {
        std::filesystem::create_directories(options.failureDir);
        std::filesystem::path file = options.failureDir / ("seed-" + std::to_string(r.seed) + ".er");
        std::ofstream(file) << script;
        out << "  replay: elevenrooms --headless --script " << file.string() << "\n";
      } else {
        out << "--- replay script of seed " << r.seed << " ---\n"
            << script << "--- end of seed " << r.seed << " ---\n";
      }
    }
    // The carriage return rewrites the same terminal line, and without a newline the text needs
    // the explicit flush to appear.
    if (options.progress)
      err << "\rexplore: " << (i + 1) << "/" << options.runs << " runs, " << failed << " failed, " << actions
          << " actions" << std::flush;
  }
  if (options.progress) err << "\n";
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The total game time is cut to whole seconds but the rate keeps the fraction: 2500 ms prints as
  // 2 s and is divided as 2.5.
  out << "explored " << options.runs << " runs (seeds " << options.firstSeed << " to "
      << options.firstSeed + uint64_t(options.runs) - 1 << "): " << options.runs - failed
      << " reached the final page, " << failed << " failed; " << actions << " actions, " << interruptions
      << " interruptions, " << virtualMs / 1000 << " s of game time in " << seconds << " s ("
      << options.runs / seconds << " runs/s, " << actions / seconds << " actions/s, "
      << virtualMs / 1000.0 / seconds << " s of game time per second)\n";
  return failed ? 1 : 0;
}

}  // namespace er::explore
