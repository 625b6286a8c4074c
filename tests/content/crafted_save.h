#pragma once
// A saved game written straight into a fresh data folder, as the background handler would leave it,
// and a driver that continues it from the play page.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/clip_path.h"
#include "app/session.h"
#include "shell/ads.h"
#include "tests/app/driver_harness.h"

namespace er::testing {

// A flag list of n entries after the "" at index 0, every entry pending but those in `done`.
inline std::string flags(std::initializer_list<int> done, int n = 120) {
  std::string s = "[\"\"";
  for (int i = 1; i <= n; ++i) {
    bool zero = false;
    for (int d : done) zero = zero || d == i;
    s += zero ? ",0" : ",1";
  }
  return s + "]";
}

// PuzzleArr with the given puzzles solved.
inline std::string puzzles(std::initializer_list<int> solved) {
  std::string s = "[\"\"";
  for (int i = 1; i <= 8; ++i) {
    bool done = false;
    for (int d : solved) done = done || d == i;
    s += done ? ",\"Done\"" : ",\"" + std::to_string(i) + "\"";
  }
  return s + "]";
}

class CraftedSave {
 public:
  // `fields`: store keys and their JSON values, beside "lastFrame".
  CraftedSave(int lastFrame, const std::vector<std::pair<std::string, std::string>>& fields) {
    static std::atomic<int> serial{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("er-crafted-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::string json = "{\"lastFrame\": " + std::to_string(lastFrame);
    for (const auto& [key, value] : fields) json += ", \"" + key + "\": " + value;
    std::ofstream(folder_ / "morvath31kel.json") << json << "}";
    driver_ = std::make_unique<Driver>(DriverOptions{.dataFolder = folder_, .echo = false, .present = {}});
  }
  ~CraftedSave() {
    driver_.reset();
    std::filesystem::remove_all(folder_);
  }

  Driver& driver() { return *driver_; }
  // Continues the saved game from the play page, then runs `script`.
  ScriptRun continueWith(const std::string& script) {
    return runScript(*driver_, std::string(kOnPlayPage) + "tap loadbtn\n" + script);
  }
  ScriptRun run(const std::string& script) { return runScript(*driver_, script); }

  Session& session() { return driver_->app()->session(); }
  MyVar& my() { return session().myVar(); }
  Clip& clip(const std::string& path) {
    ClipLookup found = findClip(session().stage().root(), path);
    return found.clip ? *found.clip : session().stage().root();
  }
  bool has(const std::string& path) { return findClip(session().stage().root(), path).clip != nullptr; }
  const std::vector<std::string>& errors() { return session().stage().errors(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Driver> driver_;
};

inline std::string failure(const ScriptRun& r) { return r.out + r.err; }

}  // namespace er::testing
