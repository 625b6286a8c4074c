#pragma once
// The calls the recording service fakes received, one text each ("ads.showBanner",
// "web.open https://..."), in order, shared by all of them.
#include <algorithm>
#include <string>
#include <vector>

namespace er {

class ServiceLog {
 public:
  void add(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& calls() const { return calls_; }
  // "" when nothing was called since construction or clear().
  std::string last() const { return calls_.empty() ? std::string() : calls_.back(); }
  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
  }
  void clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace er
