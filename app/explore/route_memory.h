#pragma once
// What a run remembers of the game: the screens it has met, what each offered, where each tap led,
// which items it has tried on which look of a place, and which actions last made progress. It chooses
// the freshest thing to do: again what just made progress, else something never tried here, else the
// first step of the shortest known way to a screen that still offers such a thing with the items held
// now. Once everything known has been tried, a new round starts with everything untried again.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/explore/actions.h"

namespace er::explore {

// What a place is to the memory: its tap line and its look, hashed.
uint64_t placeMemo(const std::string& tapLine, const std::string& look);

class RouteMemory {
 public:
  // `pick(n)` returns a number below n (the run's seeded choice among equals).
  explicit RouteMemory(std::function<size_t(size_t)> pick) : pick_(std::move(pick)) {}

  // The screen as it stands: its key names it by what it offers. Returns the action to take; on a
  // whim, any action of the screen.
  const Action& choose(const std::string& screen, const std::vector<Action>& actions, bool whim = false);
  // What the last chosen action led to, and whether it changed the game's progress.
  void arrived(const std::string& screen, bool progressed);
  // Something else moved the game since the last choice (a puzzle solved, a relaunch): no way to record.
  void lost() { from_.clear(); }

  size_t screens() const { return nodes_.size(); }
  int rounds() const { return rounds_; }

 private:
  struct Node {
    std::vector<uint64_t> taps;                         // the memos of its taps
    std::vector<uint64_t> places;                       // the places items can be tried on, as they looked
    bool strip = false;                                 // items could be selected there
    std::unordered_map<std::string, std::string> next;  // tap key -> the screen it led to
  };
  bool fresh(uint64_t memo) const { return paid_.count(memo) || !tried_.count(memo); }
  // Something there is fresh for the items held now.
  bool anyFresh(const Node& node) const;
  // The first tap key of the shortest known way to a screen with something fresh, or "".
  std::string wayToFresh(const std::string& screen);

  std::function<size_t(size_t)> pick_;
  std::unordered_map<std::string, Node> nodes_;
  std::vector<int> items_;              // the items the strip offered last
  std::unordered_set<uint64_t> tried_;  // in this round
  std::unordered_set<uint64_t> paid_;   // the last try made progress
  int rounds_ = 0;
  std::string from_, via_;  // the screen and tap key of the last choice
  uint64_t viaMemo_ = 0;
  std::vector<uint64_t> memos_;  // scratch of choose()
  std::vector<int> itemsNow_;
  std::vector<size_t> among_;
};

}  // namespace er::explore
