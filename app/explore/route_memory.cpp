/*
 * Reduces each action to a 64-bit memo and steers by two sets of them, the tried and the paid.
 * choose() rebuilds what the current screen offers, picks an action and notes its screen, tap key
 * and memo; arrived() uses that note to link the two screens and update the paid set. Those links
 * are the graph wayToFresh() searches when the current screen has nothing paid or untried. Call
 * arrived() or lost() before the next choose(), which overwrites the note.
 */
#include "app/explore/route_memory.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace er::explore {

namespace {

constexpr int kSearchLimit = 4000;  // screens looked at when searching for a fresher one

uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

uint64_t hashOf(const std::string& s) { return std::hash<std::string>{}(s); }

uint64_t useMemo(uint64_t place, int item) { return mix(place, uint64_t(item)); }
uint64_t selectMemo(int item) { return mix(0x5e1ec7ull, uint64_t(item)); }
uint64_t tapMemo(uint64_t screen, const std::string& key) { return mix(screen, hashOf(key)); }

uint64_t memoOf(const Action& a, uint64_t screen) {
  if (!a.item) return tapMemo(screen, a.key);
  if (!a.use) return selectMemo(a.item);
  return useMemo(a.place, a.item);
}

}  // namespace

// Items are tried and selected wherever the run stands: what counts is the item and the place as it
// looks, not the screen around them. Taps count per screen.
uint64_t placeMemo(const std::string& tapLine, const std::string& look) {
  return mix(hashOf(tapLine), hashOf(look));
}

bool RouteMemory::anyFresh(const Node& node) const {
  for (uint64_t m : node.taps)
    if (fresh(m)) return true;
  if (!node.strip) return false;
  // Remembered places are paired with the items last seen in the strip, so a newly gained item
  // makes an old screen fresh again.
  for (int item : items_) {
    if (fresh(selectMemo(item))) return true;
    for (uint64_t p : node.places)
      if (fresh(useMemo(p, item))) return true;
  }
  return false;
}

std::string RouteMemory::wayToFresh(const std::string& screen) {
  std::unordered_map<std::string, std::string> firstStep;  // screen -> tap key from here
  std::deque<std::string> open{screen};
  std::unordered_set<std::string> seen{screen};
  for (int looked = 0; !open.empty() && looked < kSearchLimit; ++looked) {
    std::string at = open.front();
    open.pop_front();
    auto it = nodes_.find(at);
    if (it == nodes_.end()) continue;
    if (at != screen && anyFresh(it->second)) return firstStep[at];
    for (const auto& [key, to] : it->second.next) {
      if (!seen.insert(to).second) continue;
      // The first key is carried along the path: with A to B by k1 and B to C by k2, searching
      // from A stores k1 for both B and C.
      firstStep[to] = at == screen ? key : firstStep[at];
      open.push_back(to);
    }
  }
  return "";
}

// `actions` must not be empty and must outlive the returned reference, which points into it.
const Action& RouteMemory::choose(const std::string& screen, const std::vector<Action>& actions, bool whim) {
  const uint64_t screenHash = hashOf(screen);
  Node& here = nodes_[screen];
  // Only the offer is rebuilt; `next` keeps the links learned on earlier visits.
  here.taps.clear();
  here.places.clear();
  here.strip = false;
  // Kept between calls, so a step costs no new buffers.
  std::vector<uint64_t>& memos = memos_;
  std::vector<int>& items = itemsNow_;
  memos.clear();
  items.clear();
  for (const Action& a : actions) {
    memos.push_back(memoOf(a, screenHash));
    if (!a.item) {
      here.taps.push_back(memos.back());
    } else if (!a.use) {
      here.strip = true;
      items.push_back(a.item);
    } else if (a.item == items.front()) {
      // Places are taken from the first item's uses alone, so select actions must come before any
      // use in the list.
      here.places.push_back(a.place);
    }
  }
  if (here.strip) items_ = items;

  auto pickAmong = [&](auto&& wanted) -> std::optional<size_t> {
    std::vector<size_t>& among = among_;
    among.clear();
    for (size_t i = 0; i < actions.size(); ++i)
      if (wanted(i)) among.push_back(i);
    if (among.empty()) return std::nullopt;
    return among[pick_(among.size())];
  };
  std::optional<size_t> chosen;
  if (whim) chosen = pick_(actions.size());
  if (!chosen) chosen = pickAmong([&](size_t i) { return paid_.count(memos[i]) > 0; });
  if (!chosen) chosen = pickAmong([&](size_t i) { return !tried_.count(memos[i]); });
  if (!chosen) {
    // If the remembered tap is not offered now, nothing is chosen here and a new round begins.
    std::string via = wayToFresh(screen);
    if (!via.empty())
      for (size_t i = 0; i < actions.size(); ++i)
        if (!actions[i].item && actions[i].key == via) chosen = i;
  }
  if (!chosen) {
    // Everything known has been tried since the last round began: try it all again.
    rounds_ += 1;
    tried_.clear();
    paid_.clear();
    chosen = pick_(actions.size());
  }

  const Action& a = actions[*chosen];
  tried_.insert(memos[*chosen]);
  from_ = screen;
  // An item action leaves this empty, so arrived() adds no link for it but still updates paid_.
  via_ = a.item ? "" : a.key;
  viaMemo_ = memos[*chosen];
  return a;
}

void RouteMemory::arrived(const std::string& screen, bool progressed) {
  if (from_.empty()) return;
  if (!via_.empty()) nodes_[from_].next[via_] = screen;
  if (progressed)
    paid_.insert(viaMemo_);
  else
    paid_.erase(viaMemo_);
  from_.clear();
}

}  // namespace er::explore
