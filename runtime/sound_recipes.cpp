/*
 * Reads a JSON document of named sound recipes, all or nothing: one bad value and no recipe is
 * returned. Recipe, voice and note each have a function that checks its part and calls the one
 * below. A failed check throws a Refusal, and each level it passes puts its own place in front,
 * until parseSoundRecipes turns it into nullopt and an error text.
 */
#include "runtime/sound_recipes.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace er {
namespace {

using json = nlohmann::ordered_json;  // the one JSON type the game builds, so the browser carries one

// The highest pitch a 44.1 kHz stream can carry is half its rate; keep clear of it.
constexpr double kHighestFrequency = kSampleRate / 2.5;

struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void refuse(const std::string& why) { throw Refusal(why); }

// Both bounds are allowed values. A caller that must exclude one checks again, as noteFrom does
// for beats.
double number(const json& j, const std::string& what, double low, double high) {
  if (!j.is_number()) refuse(what + " must be a number");
  double v = j.get<double>();
  if (!std::isfinite(v) || v < low || v > high)
    refuse(what + " must lie in " + json(low).dump() + " .. " + json(high).dump() + ", not " + j.dump());
  return v;
}

void onlyMembers(const json& j, const std::set<std::string>& allowed, const std::string& what) {
  if (!j.is_object()) refuse(what + " must be an object");
  for (auto& [key, value] : j.items())
    if (!allowed.count(key)) refuse(what + " has an unknown member \"" + key + "\"");
}

Wave waveNamed(const json& j) {
  static const std::pair<const char*, Wave> kWaves[] = {
      {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};
  // The match is exact, so "Sine" is refused. The type is tested first because get<std::string>
  // throws its own exception, not a Refusal, on other types.
  if (j.is_string())
    for (auto& [name, wave] : kWaves)
      if (j.get<std::string>() == name) return wave;
  refuse("wave must be one of sine, square, triangle, noise, not " + j.dump());
  // Not reached, since refuse throws; it gives this path a value to return.
  return Wave::Sine;
}

Note noteFrom(const json& j) {
  if (!j.is_array() || j.size() != 2) refuse("a note must be [pitch, beats], not " + j.dump());
  Note n;
  const json& pitch = j[0];
  if (pitch.is_string()) {
    std::string name = pitch.get<std::string>();
    // A "-" skips the lookup and leaves the frequency at Note's default.
    if (name != "-") {
      auto f = pitchOf(name);
      if (!f) refuse("unknown pitch " + pitch.dump());
      n.frequency = *f;
    }
  } else {
    n.frequency = number(pitch, "a pitch", 0, kHighestFrequency);
  }
  n.beats = number(j[1], "a note's beats", 0, 1e4);
  if (n.beats <= 0) refuse("a note's beats must be more than 0");
  return n;
}

Voice voiceFrom(const json& j) {
  onlyMembers(j, {"wave", "volume", "attack", "decay", "sustain", "pan", "notes"}, "a voice");
  Voice v;
  // On a const json, [] requires the key to exist, so each lookup follows contains.
  if (j.contains("wave")) v.wave = waveNamed(j["wave"]);
  if (j.contains("volume")) v.volume = number(j["volume"], "volume", 0, 1);
  if (j.contains("attack")) v.attack = number(j["attack"], "attack", 0, 60);
  if (j.contains("decay")) v.decay = number(j["decay"], "decay", 0, 60);
  if (j.contains("sustain")) v.sustain = number(j["sustain"], "sustain", 0, 1);
  if (j.contains("pan")) v.pan = number(j["pan"], "pan", -1, 1);
  if (!j.contains("notes") || !j["notes"].is_array() || j["notes"].empty())
    refuse("a voice needs a non-empty list of notes");
  int index = 0;
  for (const json& note : j["notes"]) {
    ++index;
    try {
      v.notes.push_back(noteFrom(note));
    } catch (const Refusal& r) {
      refuse("note " + std::to_string(index) + ": " + r.what());
    }
  }
  return v;
}

SoundRecipe recipeFrom(const json& j) {
  onlyMembers(j, {"tempo", "voices"}, "a recipe");
  SoundRecipe r;
  if (j.contains("tempo")) r.tempo = number(j["tempo"], "tempo", 1, 1000);
  if (!j.contains("voices") || !j["voices"].is_array() || j["voices"].empty())
    refuse("a recipe needs a non-empty list of voices");
  int index = 0;
  for (const json& voice : j["voices"]) {
    ++index;
    try {
      r.voices.push_back(voiceFrom(voice));
    } catch (const Refusal& e) {
      // Counting from 1, a pitch "H4" in the third note of the second voice reads: voice 2, note
      // 3: unknown pitch "H4".
      refuse("voice " + std::to_string(index) + ", " + e.what());
    }
  }
  return r;
}

}  // namespace

// Takes a letter in either case, at most one '#' or 'b', then exactly one octave digit, so "A10"
// is refused.
std::optional<double> pitchOf(std::string_view name) {
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitones[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  // The length is compared first: for "C#", i is already 2, the end of the name, and name[i] must
  // not be read.
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
  int octave = name[i] - '0';
  // "C#5" gives 12 * 6 + 1 = 73, four semitones above A4 (69), about 554.4 Hz. A flat may reach
  // below its octave: "Cb4" gives 59, the same as "B3".
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<SoundRecipes> parseSoundRecipes(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<SoundRecipes> {
    if (error) *error = why;
    return std::nullopt;
  };
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    return fail(std::string("the sound recipes are not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) return fail("the sound recipes must be a JSON object of named recipes");
  // An empty object gives an empty set of recipes, not an error.
  SoundRecipes recipes;
  for (auto& [name, value] : doc.items()) {
    try {
      recipes[name] = recipeFrom(value);
    } catch (const Refusal& r) {
      return fail("sound \"" + name + "\": " + r.what());
    }
  }
  return recipes;
}

}  // namespace er
