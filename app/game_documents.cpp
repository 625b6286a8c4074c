/*
 * Builds fresh JSON documents from a running session and its clip tree on each call, and hands out
 * the sound recipes embedded in the program. The sound names are parsed from that same recipe
 * text, but only once per process.
 */
#include "app/game_documents.h"

#include <map>
#include <optional>
#include <string_view>

#include "runtime/diagnostic.h"
#include "runtime/sound_recipes.h"
#include "shell/ads.h"

namespace er {

std::optional<std::string_view> embeddedAsset(std::string_view name);  // read in place

namespace {

template <class Fields>
Json fieldsJson(const Fields& fields) {
  Json j = Json::object();
  // A name for which get returns nothing gets no key at all, so a reader must allow for an absent
  // field.
  for (std::string_view name : Fields::names())
    if (std::optional<Value> v = fields.get(name)) j[std::string(name)] = toJson(*v);
  return j;
}

}  // namespace

Json stateJson(Session& session) {
  return {{"MyVar", fieldsJson<MyVar>(session.myVar())}, {"Ads", fieldsJson<RunFields>(session.ads())}};
}

Json treeJson(const Clip& c) {
  Json j = {{"name", c.name()},          {"class", c.className()},  {"frame", c.currentFrame()},
            {"label", c.currentLabel()}, {"visible", c.visible},    {"x", toJson(c.x)},
            {"y", toJson(c.y)},          {"alpha", toJson(c.alpha)}};
  // An empty text leaves its key out, while "children" is written even when the list is empty.
  if (!c.text.empty()) j["text"] = c.text;
  Json children = Json::array();
  for (const ClipPtr& k : c.children()) children.push_back(treeJson(*k));
  j["children"] = std::move(children);
  return j;
}

std::string soundRecipes() {
  if (std::optional<std::string_view> recipes = embeddedAsset("sounds.json")) return std::string(*recipes);
  printDiagnostic("elevenrooms: the sound recipes are missing from this build; the game runs without sound");
  return "{}";
}

std::vector<std::string> soundNames() {
  // Read once: the explorer and the kill harnesses launch the headless app thousands of times.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // Recipes that do not parse leave the list empty, and the static keeps that result until the
    // process ends.
    if (auto recipes = parseSoundRecipes(soundRecipes(), nullptr))
      for (const auto& [name, recipe] : *recipes) out.push_back(name);
    return out;
  }();
  return names;
}

}  // namespace er
