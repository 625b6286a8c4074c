#pragma once
// The headless driver: runs the game with no window and executes a script of commands, one a line
// (`#` starts a comment at the start of a line or after a blank). Each command moves the virtual clock,
// the pointer, the app's place on the device or its network, or checks and prints what the game shows
// and holds.
// Choices the language leaves open:
// - `store.KEY` reads what the game's store holds now, flushed or not; `dump store` prints the file, which
//   is what a relaunch would find.
// - `relaunch` needs the app to have ended by `quit` or `kill` first: a device never starts a second copy.
// - The app starts at the first command that needs it, so a script may open with `store-seed` lines that
//   lay out the save the first launch finds; after `quit` or `kill` they lay out the one `relaunch` finds.
// - The hit log names the clip under the pointer at the press and, when a handler changed what lies
//   there, the one under it at the release.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/expectation.h"
#include "app/driver/headless_app.h"
#include "app/driver/scratch_folder.h"
#include "app/recorder/play_recording.h"
#include "app/recorder/recording_file.h"

namespace er {

struct DriverOptions {
  // Empty: the saves stay in memory (checkpoints cost no disk) until the first relaunch, which continues
  // from the real file store in a fresh temporary folder, removed with the driver.
  std::filesystem::path dataFolder{};
  bool echo = false;  // print every step (and what each tap hit) before it runs
  // Every tap and select played by keys instead (app/driver/by_keys.h).
  bool byKeys = false;
  // Shows the stage as it stands (the window); called after every frame of a wait and every command.
  std::function<void(Stage&)> present{};
  // The file store from the start, in a fresh temporary folder when no data folder is given.
  bool fileStore = false;
  // With the saves in memory (no data folder, no file store): every relaunch, not only the first, still
  // continues from the real file store (the saves written to files in a fresh temporary folder and read
  // back by it, its format and its reading), and the continued app saves into memory again, so its
  // checkpoints cost no disk. For runs that kill and continue many times (the explorer); `dump store`
  // and `dataFolder()` then show the memory's saves between relaunches.
  bool memoryAfterRelaunch = false;
  // A file each launch is recorded into, as the window records a game, replacing the last launch's
  // recording (empty: none).
  std::string record{};
  // What each tap hit is kept for `dump log` and hitLog(), and said by echo; off, taps hit the same
  // and no more is looked up for the log (a run that reads neither, like the explorer's).
  bool hitLog = true;
  // The folder `store-seed-file` paths are relative to (the script's); empty: the current folder.
  std::filesystem::path scriptFolder{};
};

// Why a step failed: either what it wanted and what it met, or, for a line that cannot run at all,
// only `problem`.
struct StepFailure {
  std::string expected, found;
  std::string problem;
};

class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Executes the script line by line and stops at the first failing line. Dumps and echo go to `out`,
  // failures to `err`. Returns 0 when every line ran, 1 otherwise.
  int run(std::istream& script, std::ostream& out, std::ostream& err);
  // One line, numbered for messages; writes to the streams of setOutput (standard ones by default).
  bool execute(const std::string& line, int lineNo);
  void setOutput(std::ostream& out, std::ostream& err);

  // For tests: the running app, started if it has not been yet (null after quit or kill), and the
  // folder it saves to (empty while the saves are in memory).
  HeadlessApp* app() {
    launchIfDue();
    return app_ && app_->running() ? app_.get() : nullptr;
  }
  const std::filesystem::path& dataFolder() const { return folder_; }
  // What taps hit since launch or the last clear-log, one line each.
  const std::vector<std::string>& hitLog() const { return hits_; }

 private:
  using Step = std::optional<StepFailure>;
  struct Args {
    std::vector<std::string> words;  // the arguments split at blanks
    std::string rest;                // everything after the command name, trimmed
  };
  struct Command {
    const char* name;
    int arity;          // kRestOfLine: the rest of the line is one argument
    const char* usage;  // the arguments, for messages
    Step (Driver::*handler)(const Args&);
    bool beforeLaunch = false;  // runs with no app started, and only then
  };
  static constexpr int kRestOfLine = -1;
  static const Command kCommands[];

  // driver.cpp: the clock, the app's life, the log
  Step wait(const Args& a);
  Step waitUntil(const Args& a);
  Step background(const Args& a);
  Step foreground(const Args& a);
  Step network(const Args& a);
  Step back(const Args& a);
  Step quit(const Args& a);
  Step kill(const Args& a);
  Step relaunch(const Args& a);
  Step expect(const Args& a);
  Step clearLog(const Args& a);
  // service_commands.cpp
  Step service(const Args& a);
  // One line as written, after any translation by keys.
  bool executeLine(const std::string& line, int lineNo);

  // shot.cpp
  Step shot(const Args& a);

  // store_seed.cpp: the saved game the next launch finds
  Step storeSeed(const Args& a);
  Step storeSeedFile(const Args& a);
  Step seedStore(const std::string& json);

  // pointer.cpp: the pointer and the inventory strip
  enum class Gesture { Tap, Press, Release, Move };
  Step tap(const Args& a) { return pointAt(Gesture::Tap, a.rest, "tap " + a.rest); }
  Step press(const Args& a) { return pointAt(Gesture::Press, a.rest, "press " + a.rest); }
  Step release(const Args& a) { return pointAt(Gesture::Release, a.rest, "release " + a.rest); }
  Step tapAt(const Args& a);
  Step pointerAt(const Args& a);
  Step select(const Args& a);
  // speech_command.cpp: the menu's speech switch, tapped as a player would
  Step speech(const Args& a);
  Step pointAt(Gesture g, const std::string& path, const std::string& label);
  void pointer(Gesture g, double x, double y, const std::string& label);
  enum class PageBy { Taps, Keys };
  Step pageStripTo(Clip& icon, const std::string& n, PageBy by);

  // keys.cpp: play without a pointer
  Step key(const Args& a);
  Step focusTo(const Args& a);
  // The keys' focus follows what the last step changed, as every host lets it after each step.
  void followFocus();

  // probe.cpp: what an expression's left side reads
  struct Reading {
    std::optional<Value> value;
    std::string error;  // when there is no value
  };
  Reading read(const Probe& p);
  Reading readClip(const Probe& p);
  // The expectation holds; on false sets *found (when given) to what was read instead.
  bool check(const Expectation& e, std::string* found);

  // dump.cpp
  Step dump(const Args& a);

  Session& session() { return app_->session(); }
  // Moves the virtual clock; with a presenter, frame by frame so each frame is shown.
  void advance(int64_t ms);
  MemoryPlatform& doubles() { return app_->doubles(); }
  void launch();
  void launchIfDue() {
    if (!app_ && (memory_ || !folder_.empty())) launch();
  }
  // The saves so far, as their device copies hold them, written to the real file store in a fresh
  // temporary folder, where the app saves from now on. False when no folder could be made or written.
  bool savesToFiles();
  // The saves that savesToFiles wrote, read back through the real file store into memory again, where
  // the app saves from now on (options_.memoryAfterRelaunch). What the store found amiss in them, or "".
  std::string savesFromFiles(const std::vector<std::string>& names);
  // What the doubles answer, queued so far: delivered between frames and after every command.
  void deliverServiceEvents();
  void say(const std::string& line);  // echo only

  DriverOptions options_;
  std::unique_ptr<MemoryStoreProvider> memory_;  // the saves until the first relaunch, when asked for
  // The recording of the last launch (options_.record), kept until the next launch or the driver goes.
  std::unique_ptr<RecordingFile> recordFile_;
  std::unique_ptr<PlayRecording> recording_;
  std::unique_ptr<ScratchFolder> scratch_;
  std::filesystem::path folder_;
  std::unique_ptr<HeadlessApp> app_;
  std::string endedBy_;  // "quit at line 12" once the app has ended
  std::vector<std::string> hits_;
  std::ostream* out_;
  std::ostream* err_;
  size_t errorsShown_ = 0;  // stage errors before this one were forgotten by clear-log
  int lineNo_ = 0;
  // Which services a relaunch starts supported and answering by themselves, as the script set them.
  struct ServiceSettings {
    bool ads = true, video = true, rating = true;
    bool adAnswers = true, videoAnswers = true;
  } serviceSettings_;
};

}  // namespace er
