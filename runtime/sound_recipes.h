#pragma once
// The sound recipes document: a JSON object of named recipes.
//
//   {"Button": {"tempo": 60, "voices": [{"wave": "triangle", "volume": 0.4, "attack": 0.003, "decay": 0.08,
//                                        "notes": [["E5", 0.1], [0, 0.02]]}]}}
//
// A note is [pitch, beats]: the pitch a frequency in Hz, a name ("A4" = 440 Hz, "C#5", "Bb3") or 0 / "-"
// for a rest. Voice members other than "notes" are optional (defaults as in Voice); unknown members are
// refused, so a misspelt one does not silently change nothing.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/synth.h"

namespace er {

// nullopt when the text is not a valid recipes document; *error then names the sound, the voice and note
// where it went wrong.
std::optional<SoundRecipes> parseSoundRecipes(std::string_view text, std::string* error);

// The frequency of a note name ("A4" = 440 Hz, equal temperament); nullopt for anything else.
std::optional<double> pitchOf(std::string_view name);

}  // namespace er
