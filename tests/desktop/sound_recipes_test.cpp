/*
 * Checks how sound recipes are read from JSON. One well-formed document is parsed and compared
 * value by value, a table of pitch names goes straight to pitchOf, and a table of faulty documents
 * must be refused. parseSoundRecipes returns an optional and describes a fault through a string
 * pointer, so the refusal test looks at both.
 */
#include "runtime/sound_recipes.h"

#include <gtest/gtest.h>

namespace er {
namespace {

TEST(SoundRecipesTest, ReadsVoicesNotesAndDefaults) {
  std::string error;
  // The four notes cover the ways to write a pitch: a name, "-" for a rest, the number 0 for a
  // rest as well, and a plain frequency.
  auto recipes = parseSoundRecipes(R"({"chime": {"tempo": 120, "voices": [
      {"wave": "square", "volume": 0.3, "attack": 0.01, "decay": 0.2, "sustain": 0.5, "pan": -0.5,
       "notes": [["A4", 0.5], ["-", 0.25], [0, 0.25], [330, 1]]},
      {"notes": [["C#5", 2]]}]}})",
                                   &error);
  ASSERT_TRUE(recipes) << error;
  const SoundRecipe& r = recipes->at("chime");
  EXPECT_EQ(r.tempo, 120);
  ASSERT_EQ(r.voices.size(), 2u);
  const Voice& first = r.voices[0];
  EXPECT_EQ(first.wave, Wave::Square);
  EXPECT_EQ(first.volume, 0.3);
  EXPECT_EQ(first.sustain, 0.5);
  EXPECT_EQ(first.pan, -0.5);
  ASSERT_EQ(first.notes.size(), 4u);
  EXPECT_DOUBLE_EQ(first.notes[0].frequency, 440);
  EXPECT_EQ(first.notes[1].frequency, 0) << "\"-\" is a rest";
  EXPECT_EQ(first.notes[2].frequency, 0);
  EXPECT_EQ(first.notes[3].frequency, 330);
  EXPECT_EQ(first.notes[3].beats, 1);
  const Voice& second = r.voices[1];
  // Comparing with a default-constructed Voice instead of literals lets the defaults change
  // without breaking the test, yet still catches a parser that fills omitted members with values
  // of its own.
  Voice defaults;
  EXPECT_EQ(second.wave, defaults.wave);
  EXPECT_EQ(second.volume, defaults.volume);
  EXPECT_EQ(second.attack, defaults.attack);
  // C#5 lies four semitones above A4: 440 * 2^(4/12) is about 554.37.
  EXPECT_NEAR(second.notes[0].frequency, 554.37, 0.01);
}

TEST(SoundRecipesTest, PitchNames) {
  struct Case {
    const char* name;
    double hz;  // 0: not a pitch
  } cases[] = {
      {"A4", 440},      {"A3", 220},    {"C4", 261.626}, {"C#4", 277.183}, {"Db4", 277.183},
      {"Bb3", 233.082}, {"E2", 82.407}, {"H4", 0},       {"A", 0},         {"A#", 0},
      {"A10", 0},       {"A4 ", 0},     {"", 0},
  };
  for (const Case& c : cases) {
    auto hz = pitchOf(c.name);
    if (c.hz == 0) {
      EXPECT_FALSE(hz) << c.name;
    } else {
      ASSERT_TRUE(hz) << c.name;
      EXPECT_NEAR(*hz, c.hz, 0.001) << c.name;
    }
  }
}

TEST(SoundRecipesTest, AFaultyDocumentIsRefusedWithAMessageThatPointsAtTheFault) {
  // Puts a sound recipe before the faulty one, so the message has to name the right one of two.
  // The argument is pasted into the voices array and may hold several voices, as in the "voice 2"
  // case; messages count voices and notes from 1.
  auto recipe = [](const std::string& voice) {
    return R"({"ok": {"voices": [{"notes": [["A4", 1]]}]}, "Button": {"voices": [)" + voice + "]}}";
  };
  struct Case {
    std::string text;
    std::vector<std::string> mentions;
  } cases[] = {
      {"{\"Button\": ", {"not valid JSON"}},
      {"[1, 2]", {"JSON object"}},
      {R"({"Button": {"tempo": 0, "voices": [{"notes": [["A4", 1]]}]}})", {"Button", "tempo"}},
      {R"({"Button": {"voices": []}})", {"Button", "voices"}},
      {R"({"Button": {"voice": [{"notes": [["A4", 1]]}]}})", {"Button", "unknown member \"voice\""}},
      {recipe(R"({"wave": "saw", "notes": [["A4", 1]]})"), {"Button", "voice 1", "wave", "saw"}},
      {recipe(R"({"volume": 1.5, "notes": [["A4", 1]]})"), {"Button", "volume", "1.5"}},
      {recipe(R"({"volumne": 0.5, "notes": [["A4", 1]]})"), {"Button", "unknown member \"volumne\""}},
      {recipe(R"({"notes": []})"), {"Button", "notes"}},
      {recipe(R"({"notes": [["A4", 1]]}, {"notes": [["A4", 1], ["A4", 1], ["H4", 1]]})"),
       {"Button", "voice 2", "note 3", "unknown pitch \"H4\""}},
      {recipe(R"({"notes": [["A4", 0]]})"), {"Button", "note 1", "beats"}},
      {recipe(R"({"notes": [["A4", -1]]})"), {"Button", "note 1", "beats"}},
      {recipe(R"({"notes": [440]})"), {"Button", "[pitch, beats]"}},
      {recipe(R"({"notes": [[30000, 1]]})"), {"Button", "pitch"}},
      {recipe(R"({"notes": [[-5, 1]]})"), {"Button", "pitch"}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseSoundRecipes(c.text, &error)) << c.text;
    for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
    // The error pointer may be null; the document must still be refused.
    EXPECT_FALSE(parseSoundRecipes(c.text, nullptr)) << c.text;
  }
}

}  // namespace
}  // namespace er
