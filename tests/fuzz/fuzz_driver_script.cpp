// libFuzzer target: any bytes as a driver script, read by the driver's parser. One game runs for the
// whole session; each input's lines are executed against it, except the commands that spend game time or
// end the app, whose arguments are only parsed. A line may fail (exit 1 with its message); it must never
// crash, abort or trip a sanitizer.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/expectation.h"

namespace {

bool spendsTimeOrEnds(const std::string& line) {
  for (const char* word : {"wait", "quit", "kill", "relaunch", "shot", "select"})
    if (line.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace er;
  static std::ostringstream quiet;
  static Driver* driver = [] {
    auto* d = new Driver(DriverOptions{});
    d->setOutput(quiet, quiet);
    d->execute("wait-until root.label == \"playpage\" 20000", 1);
    d->execute("tap play_btn", 2);
    d->execute("tap next_btn", 3);
    return d;
  }();
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  int n = 0;
  for (std::string line; std::getline(script, line) && n < 64; ++n) {
    quiet.str("");
    if (spendsTimeOrEnds(line)) {
      // The expression and its limit are read as wait-until reads them.
      size_t space = line.find(' ');
      if (space != std::string::npos) parseExpectation(line.substr(space + 1));
      continue;
    }
    driver->execute(line, n + 1);
  }
  return 0;
}
