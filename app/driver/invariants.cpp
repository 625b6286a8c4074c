/*
 * Collects a line of text for each broken rule it finds in a running session; an empty result
 * means that none of the checks failed. The checks run one after another and do not stop at the
 * first finding, so one call can report several, with the icon selection first and the stage's
 * content errors last.
 */
#include "app/driver/invariants.h"

#include <set>

#include "shell/ads.h"
#include "state/save_check.h"

namespace er {
namespace {

constexpr int kItems = 63;

// The tests run left to right: number() is read only from numbers, and only a whole id in range
// reaches the set, whose insert fails on a repeat. Each bad entry adds a line with the entire
// list, so [3, 64, 3] gives two lines.
void checkOrder(const char* owner, const List& order, std::vector<std::string>& broken) {
  std::set<double> seen;
  for (const Value& id : order)
    if (!id.isNumber() || id.number() < 1 || id.number() > kItems || id.number() != int(id.number()) ||
        !seen.insert(id.number()).second)
      broken.push_back(std::string(owner) + ".array holds " + Value(order).toString());
}

}  // namespace

std::vector<std::string> brokenInvariants(Session& session) {
  std::vector<std::string> broken;
  MyVar& my = session.myVar();
  Ads& ads = session.ads();

  int selected = 0;
  if (Clip* pannals = session.stage().root().child("pannals"))
    if (Clip* content = pannals->child("content"))
      for (int id = 1; id <= kItems; ++id)
        if (Clip* icon = content->child("md" + std::to_string(id)); icon && icon->currentFrame() == 2)
          ++selected;
  if (selected > 1) broken.push_back(std::to_string(selected) + " icons are selected at once");

  checkOrder("MyVar", my.array, broken);
  checkOrder("Ads", ads.array, broken);

  for (std::string_view name : MyVar::names()) {
    Value v = *my.get(name);
    // admittedValue is the measure here: no result, or one that differs from the value held,
    // counts as broken.
    std::optional<Value> admitted = admittedValue(name, v);
    // Before the first scene of a game no scene is recorded yet.
    if (name == "lastFrame" && v == Value(0)) continue;
    if (!admitted || *admitted != v) broken.push_back("MyVar." + std::string(name) + " is " + v.toString());
    bool placeholderList = name.ends_with("Arr") || name.starts_with("MArr") || name.starts_with("hArr") ||
                           name == "closeArr" || name == "clueArr" || name == "JoinArr" || name == "InwArr";
    if (placeholderList && (!v.isList() || v.list().empty() || v.list()[0] != Value("")))
      broken.push_back("MyVar." + std::string(name) + " lost its \"\" at index 0: " + v.toString());
  }
  for (const std::string& error : session.stage().errors()) broken.push_back("content error: " + error);
  return broken;
}

}  // namespace er
