#pragma once
// A game continued from a crafted save: a fresh record with the changes a test makes, written as the
// store would hold it, then continued from the play page as a player does.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../app/driver_harness.h"
#include "state/my_var.h"

namespace er::testing {

class SavedWorld {
 public:
  SavedWorld() {
    static std::atomic<int> serial{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("er-saved-world-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~SavedWorld() {
    driver_.reset();
    std::filesystem::remove_all(folder_);
  }

  MyVarFields world;  // edit before continuing

  // Items held, front first, with their flags as taken.
  void hold(std::initializer_list<int> ids) {
    for (int id : ids) {
      world.array.push_back(id);
      put(world.ObjArr, id, 0);
    }
  }

  // Writes the save, launches and continues into the scene on root frame `scene`.
  ScriptRun continueIn(int scene) {
    std::ofstream(folder_ / "morvath31kel.json") << saveText(scene);
    driver_ = std::make_unique<Driver>(DriverOptions{.dataFolder = folder_, .echo = false, .present = {}});
    return play(std::string(kOnPlayPage) + "tap loadbtn\n");
  }

  ScriptRun play(const std::string& script) { return runScript(*driver_, script); }
  Driver& driver() { return *driver_; }

 private:
  std::string saveText(int scene) const {
    auto list = [](const List& l) { return Value(l).toString(); };
    std::string s = "{\"lastFrame\": " + std::to_string(scene);
    auto add = [&](const char* key, const std::string& v) { s += std::string(", \"") + key + "\": " + v; };
    add("array", list(world.array));
    add("ObjArr", list(world.ObjArr));
    add("HitArr", list(world.HitArr));
    add("openArr", list(world.openArr));
    add("PuzzleArr", list(world.PuzzleArr));
    add("WhiteArr", list(world.WhiteArr));
    add("BlackArr", list(world.BlackArr));
    add("WhiteCount", std::to_string(world.WhiteCount));
    add("BlackCount", std::to_string(world.BlackCount));
    add("TopCount", std::to_string(world.TopCount));
    const List* lists[] = {&world.MArr1, &world.MArr2, &world.MArr3, &world.MArr4, &world.MArr5,
                           &world.MArr6, &world.MArr7, &world.MArr8, &world.MArr9, &world.MArr10};
    for (int i = 0; i < 10; ++i) add(("MArr" + std::to_string(i + 1)).c_str(), list(*lists[i]));
    return s + "}";
  }

  std::filesystem::path folder_;
  std::unique_ptr<Driver> driver_;
};

// Root frames of the scenes.
inline constexpr int kMain = 4, kF1 = 5, kF2 = 6, kF3 = 7, kF5 = 9, kF6 = 10, kF8 = 12, kF9 = 13;

}  // namespace er::testing
