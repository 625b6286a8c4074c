/*
 * Checks the mixing of 16-bit stereo sounds into one buffer, with exact sample values. play claims
 * a voice, mix adds up the running voices and moves them on, and a voice ends with its effect
 * while a tune starts over. Successive mix calls continue where the last one stopped, so the
 * expected numbers depend on the calls before them.
 */
#include "runtime/backends/desktop/pcm_mixer.h"

#include <gtest/gtest.h>

namespace er {
namespace {

using Samples = std::vector<int16_t>;
using Names = std::vector<std::string>;

PcmMixer::Pcm pcm(Samples s) { return std::make_shared<const Samples>(std::move(s)); }

Samples mixed(PcmMixer& mixer, size_t frames) {
  // The filler value makes a sample that mix left unwritten show up, even where silence is
  // expected.
  Samples out(frames * 2, 12345);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(PcmMixerTest, EffectsOverlapAndEndTheTuneWrapsAround) {
  PcmMixer mixer;
  EXPECT_EQ(mixed(mixer, 2), (Samples{0, 0, 0, 0})) << "silence when nothing plays";
  auto tune = pcm({1, 2, 3, 4});                    // two frames
  auto tick = pcm({100, 200, 300, 400, 500, 600});  // three frames
  EXPECT_TRUE(mixer.play("tune", tune, true));
  EXPECT_TRUE(mixer.play("tick", tick, false));
  EXPECT_EQ(mixed(mixer, 2), (Samples{101, 202, 303, 404}));
  // The tune has just wrapped, so the first frame is 500 + 1 and 600 + 2. The effect is then over
  // and the tune plays on alone.
  EXPECT_EQ(mixed(mixer, 3), (Samples{501, 602, 3, 4, 1, 2})) << "the effect ends inside the buffer";
  EXPECT_EQ(mixer.playing(), Names{"tune"});
  EXPECT_EQ(mixed(mixer, 3), (Samples{3, 4, 1, 2, 3, 4}));
  EXPECT_TRUE(mixer.play("tick", tick, false));
  EXPECT_TRUE(mixer.play("tick", tick, false));
  EXPECT_EQ(mixed(mixer, 1), (Samples{201, 402})) << "the same effect twice adds up";
  mixer.stopAll();
  EXPECT_EQ(mixer.playing(), Names{});
  EXPECT_EQ(mixed(mixer, 1), (Samples{0, 0}));
}

TEST(PcmMixerTest, OneTuneAtATimeAndEveryVoiceBusyDropsTheNewSound) {
  PcmMixer mixer;
  EXPECT_TRUE(mixer.play("first", pcm({1, 1}), true));
  EXPECT_TRUE(mixer.play("tick", pcm({10, 10, 10, 10}), false));
  EXPECT_TRUE(mixer.play("second", pcm({2, 2}), true));
  EXPECT_EQ(mixer.playing(), (Names{"tick", "second"})) << "a new tune replaces the running one";
  EXPECT_EQ(mixed(mixer, 1), (Samples{12, 12}));

  // The running tune holds one of the kVoices, so the effects fill only the rest.
  while (mixer.playing().size() < PcmMixer::kVoices)
    EXPECT_TRUE(mixer.play("tick", pcm({1, 1, 1, 1}), false));
  EXPECT_FALSE(mixer.play("tick", pcm({1, 1}), false)) << "every voice busy";
  EXPECT_TRUE(mixer.play("third", pcm({3, 3}), true)) << "a tune takes the running tune's voice";
  EXPECT_FALSE(mixer.play("empty", pcm({}), false));
  EXPECT_FALSE(mixer.play("none", nullptr, true));
}

TEST(PcmMixerTest, SumsAreClippedAndMuteSilencesWhileTheSoundsRunOn) {
  PcmMixer mixer;
  mixer.play("loud", pcm({30000, -30000, 30000, -30000}), false);
  mixer.play("loud", pcm({30000, -30000, 30000, -30000}), false);
  // 30000 + 30000 is 60000, beyond what 16 bits hold, so the sum stops at 32767 and the negative
  // one at -32768 instead of wrapping round.
  EXPECT_EQ(mixed(mixer, 1), (Samples{32767, -32768}));
  mixer.setMuted(true);
  EXPECT_EQ(mixed(mixer, 1), (Samples{0, 0}));
  EXPECT_EQ(mixer.playing(), Names{}) << "the muted frame still moved the effects on to their end";
  mixer.play("tune", pcm({5, 6}), true);
  EXPECT_EQ(mixed(mixer, 1), (Samples{0, 0}));
  mixer.setMuted(false);
  EXPECT_EQ(mixed(mixer, 1), (Samples{5, 6}));
}

}  // namespace
}  // namespace er
