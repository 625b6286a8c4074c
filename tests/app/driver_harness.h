#pragma once
// Runs driver scripts in-process and keeps what they printed.
#include <sstream>
#include <string>

#include "app/driver/driver.h"

namespace er::testing {

struct ScriptRun {
  int exit = -1;
  std::string out, err;
};

inline ScriptRun runScript(Driver& driver, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ScriptRun r;
  r.exit = driver.run(in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

inline ScriptRun runScript(const std::string& script, DriverOptions options = {}) {
  Driver driver(std::move(options));
  return runScript(driver, script);
}

// The first lines of most scripts: the loader is waited out.
inline const char kOnPlayPage[] = "wait-until root.label == \"playpage\" 20000\n";
inline const char kInFirstRoom[] =
    "wait-until root.label == \"playpage\" 20000\ntap play_btn\ntap next_btn\n";

}  // namespace er::testing
