/*
 * Checks the synthesizer from recipe to 16-bit samples: lengths, silent note edges, panning, and
 * then the sounds embedded in the program. Hand-built voices go straight into synthesize, while
 * the fixture parses the shipped recipes anew from sounds.json before each of its tests. Samples
 * are interleaved, so a frame holds kSynthChannels values and neighbours within one channel lie
 * that far apart. The limits on peaks and steps leave room for change, but the hashes at the end
 * do not.
 */
#include "runtime/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "runtime/fnv_hash.h"
#include "runtime/sound_recipes.h"

namespace er {

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function that is local to this file.
const std::map<std::string, std::string>& embeddedAssets();

namespace {

// All notes share one frequency, and a frequency of 0 makes them rests. The fields not set here
// keep Voice's defaults.
Voice voiceOf(std::vector<double> beats, double frequency = 440) {
  Voice v;
  for (double b : beats) v.notes.push_back({frequency, b});
  return v;
}

// Compares each sample with the next one of the same channel. With wrapAround it also takes the
// step from the last frame back to the first, which is heard when a sound loops.
int largestJump(const std::vector<int16_t>& pcm, bool wrapAround) {
  int jump = 0;
  size_t n = pcm.size();
  // The channel count is added to i rather than subtracted from n, because n is unsigned and an
  // empty buffer would wrap to a huge limit.
  for (size_t i = 0; i + kSynthChannels < n; ++i)
    jump = std::max(jump, std::abs(pcm[i + kSynthChannels] - pcm[i]));
  if (wrapAround)
    for (int c = 0; c < kSynthChannels && n >= kSynthChannels; ++c)
      jump = std::max(jump, std::abs(pcm[c] - pcm[n - kSynthChannels + c]));
  return jump;
}

TEST(SynthTest, LengthFollowsBeatsAndTempo) {
  struct Case {
    const char* what;
    double tempo;
    std::vector<Voice> voices;
    size_t frames;
  } cases[] = {
      {"a beat lasts a second at 60", 60, {voiceOf({0.5, 0.25})}, 33075},
      {"and half a second at 120", 120, {voiceOf({1, 1, 1})}, 66150},
      {"a rest counts", 60, {voiceOf({0.5}), voiceOf({0.25, 0.25}, 0)}, 22050},
      {"the longest voice sets the length", 60, {voiceOf({0.1}), voiceOf({0.2, 0.3})}, 22050},
      // 50 notes of 3436.36 frames: rounding each note on its own would lose 18 frames.
      {"rounding does not accumulate", 77, {voiceOf(std::vector<double>(50, 0.1))}, 171818},
  };
  for (const Case& c : cases) {
    // The expected frames are beats x 60 / tempo x 44100: three beats at 120 last 1.5 seconds,
    // which is 66150 frames. The sample count is that times the channels.
    SoundRecipe r{.tempo = c.tempo, .voices = c.voices};
    EXPECT_EQ(recipeFrames(r), c.frames) << c.what;
    EXPECT_EQ(synthesize(r).size(), c.frames * kSynthChannels) << c.what;
  }
}

TEST(SynthTest, NotesStartAndEndSilentSoTheyJoinWithoutAClick) {
  // Held at full level with the boundaries in mid-cycle: cut off there, each note would jump by up to
  // full scale. Faded, no step exceeds what the waves' own slopes and the short fades give.
  for (Wave wave : {Wave::Sine, Wave::Triangle}) {
    // At tempo 60 a beat is a second, so the first note runs 440 x 0.1013 = 44.57 cycles and stops
    // well inside a wave.
    Voice v{.wave = wave,
            .volume = 1,
            .attack = 0,
            .decay = 0,
            .sustain = 1,
            .pan = 0,
            .notes = {{440, 0.1013}, {660, 0.0519}, {0, 0.01}, {440, 0.0777}}};
    SoundRecipe r{.tempo = 60, .voices = {v}};
    auto pcm = synthesize(r);
    ASSERT_FALSE(pcm.empty());
    // A full-scale sine at 660 Hz moves by at most about 3081 from one sample to the next at 44100
    // frames a second, so 4000 leaves room for the wave but not for a hard cut.
    EXPECT_LT(largestJump(pcm, true), 4000) << "wave " << static_cast<int>(wave);
    EXPECT_EQ(pcm.front(), 0);
    EXPECT_EQ(pcm.back(), 0);
    // 0.1013 seconds come to 4467.33 frames, rounded to 4467: frame 4466 is the last of the first
    // note and frame 4467 opens the second.
    size_t boundary = static_cast<size_t>(std::lround(0.1013 * kSampleRate));
    EXPECT_LT(std::abs(pcm[(boundary - 1) * kSynthChannels]), 200) << "the end of the first note";
    EXPECT_LT(std::abs(pcm[boundary * kSynthChannels]), 200) << "the start of the second";
  }
}

TEST(SynthTest, PanSendsAVoiceToOneSide) {
  Voice v = voiceOf({0.05});
  v.sustain = 1;
  v.pan = -1;
  auto pcm = synthesize({.tempo = 60, .voices = {v}});
  // Even samples are the left channel and odd ones the right. The right must be exactly 0, so a
  // pan of -1 may not leave even a rounding remainder there.
  int left = 0, right = 0;
  for (size_t i = 0; i < pcm.size(); i += 2)
    left = std::max(left, std::abs(pcm[i])), right = std::max(right, std::abs(pcm[i + 1]));
  EXPECT_GT(left, 10000);
  EXPECT_EQ(right, 0);
}

// The recipes the game ships: every sound it names exists, none clips, and the tune loops seamlessly.
class ShippedSoundsTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on recipes that were
  // not loaded.
  void SetUp() override {
    auto it = embeddedAssets().find("sounds.json");
    ASSERT_NE(it, embeddedAssets().end()) << "sounds.json is not embedded";
    std::string error;
    auto parsed = parseSoundRecipes(it->second, &error);
    ASSERT_TRUE(parsed) << error;
    recipes = *parsed;
  }
  SoundRecipes recipes;
};

TEST_F(ShippedSoundsTest, EverySoundTheGamePlaysExistsAndStaysBelowFullScale) {
  for (const char* name : {"Button", "object", "click", "bgSound"}) {
    // Checked before the lookup with [], which on a standard map would quietly add an empty recipe
    // for a missing name.
    ASSERT_TRUE(recipes.count(name)) << name;
    auto pcm = synthesize(recipes[name]);
    ASSERT_FALSE(pcm.empty()) << name;
    int peak = 0;
    // Widened to int first, so that -32768 has a positive counterpart; a sample at either end of
    // the range then fails the limit below.
    for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767) << name << " clips where its voices add up";
    EXPECT_GT(peak, 1000) << name << " is all but silent";
  }
}

TEST_F(ShippedSoundsTest, TheTuneLoopsWithoutAClick) {
  const SoundRecipe& tune = recipes["bgSound"];
  double seconds = static_cast<double>(recipeFrames(tune)) / kSampleRate;
  EXPECT_GE(seconds, 8);
  EXPECT_LE(seconds, 16);
  auto pcm = synthesize(tune);
  for (int c = 0; c < kSynthChannels; ++c) {
    EXPECT_LT(std::abs(pcm[c]), 64) << "channel " << c << " starts away from silence";
    EXPECT_LT(std::abs(pcm[pcm.size() - kSynthChannels + c]), 64)
        << "channel " << c << " ends away from silence";
  }
  // The wrapped step counts too, so the seam between the last and first frame is held to the same
  // limit as the inside of the tune.
  EXPECT_LT(largestJump(pcm, true), 2000) << "a step this large is heard as a click";
}

// The shipped sounds' samples, hashed: a change to how voices are mixed that moves any sample shows here.
TEST_F(ShippedSoundsTest, SamplesStayExactlyAsMixed) {
  const std::pair<const char*, uint64_t> expected[] = {{"Button", 4030872909721703107u},
                                                       {"object", 11526673085020345079u},
                                                       {"click", 12632180977356817719u},
                                                       {"bgSound", 16448081424888614026u}};
  for (auto [name, hash] : expected) {
    FnvHash h;
    // The hash depends on the order of the samples as well as their values. The cast turns -1 into
    // 65535, so a negative sample enters as its plain 16 bits. An intended change to a recipe or
    // to the mixing needs new numbers above.
    for (int16_t s : synthesize(recipes[name])) h.word(static_cast<uint16_t>(s));
    EXPECT_EQ(h.h, hash) << name;
  }
}

}  // namespace
}  // namespace er
