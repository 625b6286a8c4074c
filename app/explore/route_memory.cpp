#include "app/explore/route_memory.h"

#include <deque>
#include <unordered_set>

namespace er::explore {

namespace {

constexpr int kBfsLimit = 4000;  // screens looked at when searching for a fresher one

// Items are tried and selected wherever the run stands: what counts is the item and the place, not the
// screen around them.
bool isUse(const Action& a) { return a.key.rfind("use ", 0) == 0 || a.key.rfind("select ", 0) == 0; }

}  // namespace

int RouteMemory::tries(const std::unordered_map<std::string, int>& m, const std::string& key) const {
  auto it = m.find(key);
  return it == m.end() ? 0 : it->second;
}

// 0: never done (a use: this item never tried at this place); 1: not since the last progress; then the
// count of tries since, so that retries go round.
int RouteMemory::score(const Action& a, const std::string& screen) const {
  std::string key = isUse(a) ? a.key : screen + "\n" + a.key;
  if (tries(ever_, key) == 0) return 0;
  int now = tries(atLevel_, key);
  return now == 0 ? 1 : 1 + now;
}

const Action& RouteMemory::choose(const std::string& screen, const std::vector<Action>& actions,
                                  const std::string& level) {
  if (level != level_) {
    level_ = level;
    atLevel_.clear();
  }
  Node& here = nodes_[screen];
  here.actions = actions;

  int best = -1;
  std::vector<size_t> bestHere;
  for (size_t i = 0; i < actions.size(); ++i) {
    int s = score(actions[i], screen);
    if (best < 0 || s < best) {
      best = s;
      bestHere.clear();
    }
    if (s == best) bestHere.push_back(i);
  }
  size_t chosen = bestHere[pick_(bestHere.size())];

  // A fresher screen within reach: go there by the first step of the shortest known way.
  if (best > 0) {
    std::unordered_map<std::string, std::string> firstStep;  // screen -> action key from here
    std::deque<std::string> open{screen};
    std::unordered_set<std::string> seen{screen};
    int found = best;
    std::string via;
    for (int looked = 0; !open.empty() && looked < kBfsLimit && found > 0; ++looked) {
      std::string at = open.front();
      open.pop_front();
      const Node& node = nodes_[at];
      if (at != screen) {
        for (const Action& a : node.actions) {
          int s = score(a, at);
          if (s < found) {
            found = s;
            via = firstStep[at];
          }
        }
      }
      for (const auto& [key, to] : node.next) {
        if (!seen.insert(to).second) continue;
        firstStep[to] = at == screen ? key : firstStep[at];
        open.push_back(to);
      }
    }
    if (!via.empty())
      for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i].key == via) chosen = i;
  }

  const Action& a = actions[chosen];
  std::string key = isUse(a) ? a.key : screen + "\n" + a.key;
  ever_[key] += 1;
  atLevel_[key] += 1;
  from_ = screen;
  via_ = a.key;
  return a;
}

void RouteMemory::arrived(const std::string& screen) {
  if (!from_.empty()) nodes_[from_].next[via_] = screen;
  from_.clear();
}

}  // namespace er::explore
