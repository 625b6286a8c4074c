// The real game, on the real file store, killed with SIGKILL at random moments while it writes its
// checkpoints. After every kill the save is either absent or, byte for byte, one of the saves the game
// wrote (never a mix, never cut short); the next start is left no temporary file; it offers continue
// exactly when a scene is saved, and the continue resumes that save exactly. Failed writes (a full disk,
// a read-only folder) leave the previous save whole.
//
// Seeded; ER_KILLS and ER_KILL_SEED choose how many kills and which, for long runs outside CI. The games
// run in ER_KILL_DIR, by default in memory (/dev/shm) where a folder sync costs nothing, so that CI's
// hundreds of kills take seconds; ER_KILL_DIR=/var/tmp runs them on the disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/backends/file/value_json.h"
#include "tests/app/driver_harness.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kSaveName[] = "morvath31kel.json";

std::optional<std::string> fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const char* killFolderBase() {
  if (const char* chosen = std::getenv("ER_KILL_DIR"); chosen && *chosen) return chosen;
  return fs::is_directory("/dev/shm") ? "/dev/shm" : nullptr;
}

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// A new game that changes scene every 1.2 s of play: a checkpoint each time, written in a fraction of a
// millisecond of real time, so that random kills land before, inside and after writes.
std::vector<std::string> checkpointingScript(int sceneChanges) {
  std::vector<std::string> lines = {"wait-until root.label == \"playpage\" 20000", "tap play_btn",
                                    "tap next_btn"};
  for (int i = 0; i < sceneChanges; ++i) {
    lines.push_back(i % 7 == 3 ? "tap Right_btn" : "tap Left_btn");
    for (int w = 0; w < 3; ++w) lines.push_back("wait 400");
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

struct Child {
  pid_t pid = -1;
  fs::path folder;
  bool beforeSaves = false;
  std::chrono::microseconds delay{};
  Clock::time_point killAt;
  bool killed = false;
};

// Starts the real binary on `folder`, its output thrown away. `limitFileBytes` > 0 makes every file it
// writes fail past that size, as a full disk would.
pid_t spawnGame(const fs::path& script, const fs::path& folder, long limitFileBytes = 0) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, 1);
  ::dup2(null, 2);
  if (limitFileBytes > 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of killing
    rlimit limit{static_cast<rlim_t>(limitFileBytes), static_cast<rlim_t>(limitFileBytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::execl(ER_BINARY, ER_BINARY, "--headless", "--script", script.c_str(), "--data-dir", folder.c_str(),
          static_cast<char*>(nullptr));
  ::_exit(127);
}

int waitExit(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class KillDuringSave : public ::testing::Test {
 protected:
  void SetUp() override {
    lines_ = checkpointingScript(400);
    scriptFile_ = work_.path() / "checkpoints.er";
    std::ofstream(scriptFile_) << joined(lines_);
  }

  // Every save the game writes on this script, read after each line of an in-process run: the game
  // writes at most one a second of play, and no line waits longer than that.
  std::set<std::string> savesWritten() {
    testing::TempFolder folder(killFolderBase());
    Driver driver(DriverOptions{.dataFolder = folder.path(), .echo = false, .present = {}});
    std::set<std::string> saves;
    for (const std::string& line : lines_) {
      EXPECT_EQ(testing::runScript(driver, line + "\n").exit, 0) << line;
      if (std::optional<std::string> text = fileText(folder.path() / kSaveName)) saves.insert(*text);
    }
    return saves;
  }

  // The real run to its end, in real time: when its first save appeared and when it ended.
  std::pair<Clock::duration, Clock::duration> realRunTimes() {
    testing::TempFolder folder(killFolderBase());
    Clock::time_point start = Clock::now();
    pid_t pid = spawnGame(scriptFile_, folder.path());
    Clock::duration firstSave{};
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
      if (firstSave == Clock::duration{} && fs::exists(folder.path() / kSaveName))
        firstSave = Clock::now() - start;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return {firstSave, Clock::now() - start};
  }

  testing::TempFolder work_{killFolderBase()};
  std::vector<std::string> lines_;
  fs::path scriptFile_;
};

TEST_F(KillDuringSave, SeededKillsLeaveNoneOrAWholeSaveThatContinuesExactly) {
  const long kills = envNumber("ER_KILLS", 200);
  const unsigned seed = static_cast<unsigned>(envNumber("ER_KILL_SEED", 13));
  const std::set<std::string> saves = savesWritten();
  ASSERT_GT(saves.size(), 300u);
  using std::chrono::microseconds;
  const auto [firstSave, runTime] = realRunTimes();
  const long run = std::chrono::duration_cast<microseconds>(runTime).count();
  const long saving = run - std::chrono::duration_cast<microseconds>(firstSave).count();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<long> anyMoment(0, run);
  std::uniform_int_distribution<long> afterFirstSave(0, std::max(saving, 1000L));

  int absent = 0, whole = 0, strayTemporary = 0;
  constexpr int kParallel = 8;
  for (long done = 0; done < kills;) {
    std::vector<Child> batch;
    for (int i = 0; i < kParallel && done + long(batch.size()) < kills; ++i) {
      Child c;
      c.folder = work_.path() / ("kill-" + std::to_string(done + i));
      fs::create_directories(c.folder);
      c.pid = spawnGame(scriptFile_, c.folder);
      // One kill in ten at any moment of the run; the others a random while after the child's own first
      // save appeared, so that however loaded the machine, most land while it writes checkpoints.
      c.beforeSaves = pick(random) < 10;
      c.delay = std::chrono::microseconds(c.beforeSaves ? anyMoment(random) : afterFirstSave(random));
      c.killAt = c.beforeSaves ? Clock::now() + c.delay : Clock::time_point::max();
      batch.push_back(c);
    }
    for (size_t left = batch.size(); left > 0;) {
      for (Child& c : batch) {
        if (c.killed) continue;
        Clock::time_point now = Clock::now();
        if (c.killAt == Clock::time_point::max() && fs::exists(c.folder / kSaveName))
          c.killAt = now + c.delay;
        siginfo_t ended{};
        ::waitid(P_PID, id_t(c.pid), &ended, WEXITED | WNOHANG | WNOWAIT);
        if (now >= c.killAt || ended.si_pid != 0) {
          ::kill(c.pid, SIGKILL);
          c.killed = true;
          --left;
        }
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    for (const Child& c : batch) {
      waitExit(c.pid);
      SCOPED_TRACE("kill " + std::to_string(done) + " (seed " + std::to_string(seed) + ")");
      ++done;
      const fs::path file = c.folder / kSaveName;
      std::optional<std::string> left = fileText(file);
      if (!left) {
        ++absent;
      } else {
        ++whole;
        ASSERT_TRUE(saves.count(*left)) << "a save the game never wrote:\n" << *left;
      }
      fs::path tmp = file;
      tmp += ".tmp";
      strayTemporary += fs::exists(tmp);

      // The next start: no temporary file, nothing set aside, continue offered exactly for a saved
      // scene, and the continued game saves the very same document again.
      Driver next(DriverOptions{.dataFolder = c.folder, .echo = false, .present = {}});
      std::string script = testing::kOnPlayPage;
      script += left ? "expect loadbtn.frame == 2\ntap loadbtn\nbackground\n" : "expect loadbtn.frame == 1\n";
      testing::ScriptRun r = testing::runScript(next, script);
      ASSERT_EQ(r.exit, 0) << r.err;
      EXPECT_FALSE(fs::exists(tmp));
      EXPECT_FALSE(fs::exists(c.folder / "morvath31kel.json.damaged-1"));
      if (left) {
        EXPECT_EQ(fileText(file), left);
      }
      fs::remove_all(c.folder);
    }
  }
  std::printf(
      "kills: %ld (seed %u), saves written by the script: %zu, save absent: %d, whole: %d, corrupt or "
      "mixed: 0, killed between the temporary file and its rename: %d\n",
      kills, seed, saves.size(), absent, whole, strayTemporary);
}

// A previous save, then a game that continues it and plays on while every write fails: the game goes on
// and exits normally, and the previous save is still there byte for byte.
class FailingWrites : public KillDuringSave {
 protected:
  std::string playOnAndQuit() {
    return std::string(testing::kOnPlayPage) +
           "tap loadbtn\ntap Left_btn\nwait 1500\ntap Left_btn\nwait 1500\n" +
           "background\nforeground\nquit\n";
  }
  std::string previousSave(const fs::path& folder) {
    Driver driver(DriverOptions{.dataFolder = folder, .echo = false, .present = {}});
    EXPECT_EQ(testing::runScript(driver, std::string(testing::kInFirstRoom) + "wait 1500\nquit\n").exit, 0);
    return fileText(folder / kSaveName).value_or("");
  }
};

TEST_F(FailingWrites, AFullDiskLeavesThePreviousSaveWhole) {
  const fs::path folder = work_.path() / "full";
  const std::string before = previousSave(folder);
  ASSERT_FALSE(before.empty());
  const fs::path script = work_.path() / "play.er";
  std::ofstream(script) << playOnAndQuit();
  // Room for a few hundred bytes: every save's temporary file fails part-way.
  EXPECT_EQ(waitExit(spawnGame(script, folder, 512)), 0);
  EXPECT_EQ(fileText(folder / kSaveName), before);
  EXPECT_FALSE(fs::exists(folder / "morvath31kel.json.tmp"));
}

TEST_F(FailingWrites, AReadOnlyFolderLeavesThePreviousSaveWhole) {
  const fs::path folder = work_.path() / "readonly";
  fs::create_directories(folder);
  struct Mount {
    fs::path at;
    bool on = false;
    ~Mount() {
      if (on) ::umount(at.c_str());
    }
  } mount{folder};
  const bool mounted = ::geteuid() == 0;
  if (mounted) {
    // Root writes through permission bits; a read-only mount refuses it too.
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no tmpfs for root";
    mount.on = true;
  }
  const std::string before = previousSave(folder);
  ASSERT_FALSE(before.empty());
  if (mounted)
    ASSERT_EQ(::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
  else
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path script = work_.path() / "play.er";
  std::ofstream(script) << playOnAndQuit();
  EXPECT_EQ(waitExit(spawnGame(script, folder)), 0);
  EXPECT_EQ(fileText(folder / kSaveName), before);
}

}  // namespace
}  // namespace er
