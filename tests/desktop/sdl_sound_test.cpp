#include "runtime/backends/desktop/sdl_sound.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "runtime/sound_recipes.h"

namespace er {
namespace {

using Names = std::vector<std::string>;

const char* const kRecipes = R"({"tick": {"voices": [{"notes": [[2000, 0.01]]}]},
                                 "tune": {"tempo": 240, "voices": [{"notes": [["A3", 1], ["C4", 1]]}]}})";

// With SDL's silent audio driver (a device that plays nowhere) and with a driver that does not exist:
// the game's calls behave the same either way, and nothing crashes.
TEST(SdlSoundTest, PlaysKnownNamesRefusesOthersWithOrWithoutADevice) {
  struct Case {
    const char* driver;
    bool audible;
  } cases[] = {{"dummy", true}, {"no-such-driver", false}};
  for (const Case& c : cases) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    {
      SdlSound sound(kRecipes);
      EXPECT_EQ(sound.audible(), c.audible) << c.driver;
      sound.waitUntilReady();
      EXPECT_TRUE(sound.play("tick")) << c.driver;
      EXPECT_TRUE(sound.play("tune", 999)) << c.driver;
      EXPECT_TRUE(sound.play("tick")) << c.driver << ": an effect over the tune";
      EXPECT_FALSE(sound.play("Tick")) << c.driver;
      EXPECT_FALSE(sound.play("")) << c.driver;
      sound.stopAll();
      EXPECT_EQ(sound.playing(), Names{}) << c.driver;
      sound.stopAll();
    }
    unsetenv("SDL_AUDIODRIVER");
  }
}

TEST(SdlSoundTest, RecipesThatDoNotParseLeaveTheGameSilentNotBroken) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlSound sound(std::string(R"({"tick": {"voices": [{"wave": "saw", "notes": [[2000, 0.01]]}]}})"));
    EXPECT_FALSE(sound.audible());
    EXPECT_FALSE(sound.play("tick"));
    sound.stopAll();
  }
  unsetenv("SDL_AUDIODRIVER");
}

// The worker is held back until the test lets it go; without a device nothing drains the mixer, so
// what runs in it can be read.
TEST(SdlSoundTest, BeforeTheSamplesAreReadyEffectsAreSkippedAndTheLastTuneStartsWhenTheyAre) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto recipes = parseSoundRecipes(kRecipes, nullptr);
  ASSERT_TRUE(recipes);
  std::mutex m;
  std::condition_variable cv;
  bool released = false;
  auto heldSynth = [&](const SoundRecipe& r) {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return released; });
    return synthesize(r);
  };
  struct Case {
    const char* what;
    std::function<void(SdlSound&)> early;
    Names after;
  } cases[] = {
      {"an effect alone", [](SdlSound& s) { EXPECT_TRUE(s.play("tick")); }, {}},
      {"a tune", [](SdlSound& s) { EXPECT_TRUE(s.play("tune", 999)); }, {"tune"}},
      {"a tune, then an effect",
       [](SdlSound& s) {
         s.play("tune", 999);
         s.play("tick");
       },
       {"tune"}},
      {"a tune, then stop all",
       [](SdlSound& s) {
         s.play("tune", 999);
         s.stopAll();
       },
       {}},
      {"a tune asked twice", [](SdlSound& s) { s.play("tune", 999), s.play("tune", 999); }, {"tune"}},
      {"an unknown name", [](SdlSound& s) { EXPECT_FALSE(s.play("nothing", 999)); }, {}},
  };
  for (const Case& c : cases) {
    released = false;
    SdlSound sound(*recipes, heldSynth);
    c.early(sound);
    EXPECT_EQ(sound.samples("tune"), std::vector<int16_t>{}) << c.what;
    {
      std::lock_guard lock(m);
      released = true;
    }
    cv.notify_all();
    sound.waitUntilReady();
    EXPECT_EQ(sound.playing(), c.after) << c.what;
    // Synthesized on the worker or not, the samples are the recipe's own.
    EXPECT_EQ(sound.samples("tune"), synthesize(recipes->at("tune"))) << c.what;
    EXPECT_EQ(sound.samples("tick"), synthesize(recipes->at("tick"))) << c.what;
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace er
