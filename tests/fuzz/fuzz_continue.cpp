// libFuzzer target: any bytes as the save file of a real launch. The game starts on it, continues when it
// offers to, and plays a few seconds; no crash, no sanitizer report, no hang, and the world's invariants
// hold (no id out of range in the strip, no impossible view, no content error).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/invariants.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / ("er-fuzz-continue-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace er;
  fs::remove_all(folder());
  fs::create_directories(folder());
  std::ofstream(folder() / "morvath31kel.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), size);
  Driver driver(DriverOptions{.dataFolder = folder(), .echo = false, .present = {}});
  std::istringstream script(
      "wait-until root.label == \"playpage\" 20000\n"
      "wait-until loadbtn.frame == 2 10\n"
      "tap loadbtn\n"
      "wait 2000\n"
      "tap-at 400 240\n"
      "wait 1000\n");
  std::ostringstream out, err;
  driver.run(script, out, err);  // stops at the second line when no continue is offered
  if (HeadlessApp* app = driver.app()) {
    for (const std::string& broken : brokenInvariants(app->session())) {
      std::fprintf(stderr, "broken: %s\n", broken.c_str());
      std::abort();
    }
  }
  return 0;
}
