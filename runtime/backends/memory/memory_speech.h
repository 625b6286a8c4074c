#pragma once
// Speech that says nothing and remembers each line, for tests and the headless driver.
#include <string>
#include <vector>

#include "runtime/speech.h"

namespace er {

class MemorySpeech : public Speech {
 public:
  void say(const std::string& line, bool) override { spoken_.push_back(line); }
  void mirror(const std::string& line) override { mirrored_ = line; }

  // Every line said since construction or clearLog(), in order.
  const std::vector<std::string>& spoken() const { return spoken_; }
  // The last line said; "" when none.
  std::string last() const { return spoken_.empty() ? std::string() : spoken_.back(); }
  int count() const { return int(spoken_.size()); }
  // The last line mirrored, spoken or not.
  const std::string& lastMirrored() const { return mirrored_; }
  void clearLog() { spoken_.clear(); }

 private:
  std::vector<std::string> spoken_;
  std::string mirrored_;
};

}  // namespace er
