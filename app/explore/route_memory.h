#pragma once
// What a run remembers of the game: the screens it has met, what each offered, where each tap led, and
// which items it has tried where. It chooses the freshest thing to do: something never done on this
// screen, else the way to the nearest screen that still has one, else a retry of what has waited
// longest since progress was last made.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/explore/actions.h"

namespace er::explore {

class RouteMemory {
 public:
  // `pick(n)` returns a number below n (the run's seeded choice among equals).
  explicit RouteMemory(std::function<size_t(size_t)> pick) : pick_(std::move(pick)) {}

  // The screen as it stands: its key names it by what it offers; `level` names the progress made.
  // Returns the action to take.
  const Action& choose(const std::string& screen, const std::vector<Action>& actions,
                       const std::string& level);
  // What the last chosen action led to.
  void arrived(const std::string& screen);
  size_t screens() const { return nodes_.size(); }

 private:
  struct Node {
    std::vector<Action> actions;
    std::unordered_map<std::string, std::string> next;  // action key -> the screen it led to
  };
  int score(const Action& a, const std::string& screen) const;
  int tries(const std::unordered_map<std::string, int>& m, const std::string& key) const;

  std::function<size_t(size_t)> pick_;
  std::unordered_map<std::string, Node> nodes_;
  std::unordered_map<std::string, int> ever_;     // screen-local key for taps, item and place for uses
  std::unordered_map<std::string, int> atLevel_;  // the same, since progress was last made
  std::string level_;
  std::string from_, via_;  // the screen and the action of the last choice
};

}  // namespace er::explore
