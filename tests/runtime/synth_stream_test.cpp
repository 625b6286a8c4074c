// A sound made while it plays must be the very sound made at once: the game's recipes read in stretches of
// any length, and a mixer streaming them against one playing their synthesized samples.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/backends/desktop/pcm_mixer.h"
#include "runtime/sound_recipes.h"
#include "runtime/synth.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

SoundRecipes shippedRecipes() {
  std::string error;
  auto recipes = parseSoundRecipes(embeddedAssets().at("sounds.json"), &error);
  EXPECT_TRUE(recipes) << error;
  return recipes ? *recipes : SoundRecipes{};
}

TEST(SynthStreamTest, AnyStretchesMakeTheSamplesSynthesizeMakes) {
  SoundRecipes recipes = shippedRecipes();
  ASSERT_FALSE(recipes.empty());
  for (auto& [name, recipe] : recipes) {
    std::vector<int16_t> whole = synthesize(recipe);
    for (size_t stretch : {size_t(1), size_t(7), size_t(1024), size_t(4096), size_t(5001)}) {
      SynthStream stream(recipe);
      ASSERT_EQ(stream.frames() * kSynthChannels, whole.size()) << name;
      for (int pass = 0; pass < 2; ++pass) {  // and again from the start after a rewind
        std::vector<int16_t> made(whole.size() + 2 * stretch, 0);
        size_t at = 0;
        while (size_t n = stream.read(made.data() + at * kSynthChannels, stretch)) at += n;
        EXPECT_EQ(at, stream.frames()) << name << " in stretches of " << stretch;
        made.resize(whole.size());
        EXPECT_TRUE(made == whole) << name << " in stretches of " << stretch << ", pass " << pass;
        stream.rewind();
      }
    }
  }
}

// One mixer plays the synthesized samples, the other the recipes; the same calls, mixed in chunks that
// do not divide the sounds, past the tune's end and through a replaced tune, a stop and a mute.
TEST(SynthStreamTest, AStreamingMixerMixesWhatASampledOneMixes) {
  SoundRecipes recipes = shippedRecipes();
  std::map<std::string, PcmMixer::Pcm> samples;
  std::map<std::string, PcmMixer::Recipe> made;
  for (auto& [name, recipe] : recipes) {
    samples[name] = std::make_shared<const std::vector<int16_t>>(synthesize(recipe));
    made[name] = std::make_shared<const SoundRecipe>(recipe);
  }
  ASSERT_TRUE(samples.count("bgSound") && samples.count("Button") && samples.count("click"));
  size_t tune = recipeFrames(recipes.at("bgSound"));
  PcmMixer sampled, streamed;
  std::vector<int16_t> a, b;
  // Each call with the sound's samples on the one and its recipe on the other.
  auto play = [&](const char* name, bool loop) {
    EXPECT_TRUE(sampled.play(name, samples.at(name), loop));
    EXPECT_TRUE(streamed.playRecipe(name, made.at(name), loop));
  };
  auto both = [&](auto call) { call(sampled), call(streamed); };
  auto mixFor = [&](size_t frames, size_t chunk) {
    for (size_t done = 0; done < frames; done += chunk) {
      std::vector<int16_t> x(2 * chunk), y(2 * chunk);
      sampled.mix(x.data(), chunk), streamed.mix(y.data(), chunk);
      a.insert(a.end(), x.begin(), x.end()), b.insert(b.end(), y.begin(), y.end());
    }
  };
  play("bgSound", true);
  play("Button", false);
  mixFor(777, 333);
  play("click", false);
  play("Button", false);
  mixFor(tune + 5000, 1024);  // the tune wraps around
  EXPECT_EQ(sampled.playing(), streamed.playing());
  play("object", true);  // a new tune
  mixFor(3000, 1000);
  both([](PcmMixer& m) { m.setMuted(true); });
  mixFor(500, 250);
  both([](PcmMixer& m) { m.setMuted(false); });
  mixFor(recipeFrames(recipes.at("object")) * 2, 4097);
  both([](PcmMixer& m) { m.stopAll(); });
  play("bgSound", true);
  mixFor(2000, 512);
  EXPECT_EQ(sampled.playing(), streamed.playing());
  ASSERT_EQ(a.size(), b.size());
  EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace er
